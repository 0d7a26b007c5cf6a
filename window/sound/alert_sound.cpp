// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/sound/alert_sound.h"

#include <QMetaObject>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "window/sound/sound_server.h"

namespace lumivar {

namespace {

using Clock = std::chrono::steady_clock;

// A beep the server has not taken by then gets the fallback: later it would no longer sound like
// the answer to its key. A healthy server takes one in a few milliseconds.
constexpr std::chrono::milliseconds kStartLimit{500};
// How long the window waits at exit for the player thread to end, which it does at once unless
// the server holds it up.
constexpr std::chrono::milliseconds kExitWait{100};

struct Beep {
  std::uint64_t number;
  Clock::time_point deadline;
  std::string theme;
  bool settled = false;  // played, or given the fallback: each beep gets exactly one of them
};

}  // namespace

// What the window and the player thread share, under `mutex`.
struct AlertQueue {
  std::mutex mutex;
  std::condition_variable wake;          // for the player: a beep waits, or the window has gone
  std::condition_variable player_ended;  // for the window, at exit
  std::deque<Beep> waiting;
  std::optional<Beep> in_hand;  // the beep the player is handing to the server
  bool abandoned = false;       // the window has gone; nothing more of it may be touched
  bool ended = false;
  std::function<void()> post_fallback;  // to the window's thread; only while !abandoned

  // True while the server holds the player past a beep's limit: it would hold the next one too.
  bool Held(Clock::time_point now) const {
    return in_hand && (in_hand->settled || now >= in_hand->deadline);
  }

  // Gives `beep` the fallback from the player thread, unless it has had its sound already.
  void FallBack(Beep& beep) {
    if (beep.settled || abandoned) return;
    beep.settled = true;
    post_fallback();
  }
};

namespace {

void ServeBeeps(AlertQueue& queue, SoundServer& server) {
  std::unique_lock lock(queue.mutex);
  while (true) {
    queue.wake.wait(lock, [&] { return queue.abandoned || !queue.waiting.empty(); });
    if (queue.abandoned) break;
    Beep& beep = queue.in_hand.emplace(std::move(queue.waiting.front()));
    queue.waiting.pop_front();
    lock.unlock();
    const bool connected = server.Connect();
    lock.lock();
    bool played = false;
    // A connection that came too late is kept for the next beep, but this one is not played.
    if (connected && !beep.settled && !queue.abandoned && Clock::now() < beep.deadline) {
      const std::string theme = beep.theme;
      lock.unlock();
      played = server.PlayAlert(theme);
      lock.lock();
    }
    if (!played) queue.FallBack(beep);
    beep.settled = true;
    queue.in_hand.reset();
  }
}

void RunPlayer(const std::shared_ptr<AlertQueue>& queue) {
  {
    SoundServer server;
    ServeBeeps(*queue, server);
  }
  std::lock_guard lock(queue->mutex);
  queue->ended = true;
  queue->player_ended.notify_all();
}

}  // namespace

AlertSound::AlertSound(std::function<void()> fallback)
    : fallback_(std::move(fallback)), queue_(std::make_shared<AlertQueue>()) {
  queue_->post_fallback = [this] {
    QMetaObject::invokeMethod(&receiver_, fallback_, Qt::QueuedConnection);
  };
  player_ = std::thread(RunPlayer, queue_);
}

AlertSound::~AlertSound() {
  std::unique_lock lock(queue_->mutex);
  queue_->abandoned = true;
  queue_->waiting.clear();
  queue_->wake.notify_one();
  // An idle player, or one a healthy server is answering, ends in moments; one the server has
  // held past a beep's limit is not waited for.
  const bool ended =
      !queue_->Held(Clock::now()) &&
      queue_->player_ended.wait_for(lock, kExitWait, [this] { return queue_->ended; });
  lock.unlock();
  // A player left running keeps only the queue, which it shares, and its own connection.
  if (ended) {
    player_.join();
  } else {
    player_.detach();
  }
}

void AlertSound::Play() {
  if (!settings_.EventSoundsOn()) return;
  const Clock::time_point now = Clock::now();
  const std::uint64_t number = ++beeps_;
  std::string theme = settings_.ThemeName();
  bool held = false;
  {
    std::lock_guard lock(queue_->mutex);
    held = queue_->Held(now);
    if (!held) queue_->waiting.push_back({number, now + kStartLimit, std::move(theme)});
  }
  if (held) {
    fallback_();
    return;
  }
  queue_->wake.notify_one();
  QTimer::singleShot(kStartLimit, &receiver_, [this, number] { GiveUp(number); });
}

// The beep's time is up: if the server has not taken it yet, it gets the fallback now, and the
// player drops it. A server that holds the player that long would hold the beeps behind it too.
void AlertSound::GiveUp(std::uint64_t beep) {
  std::size_t overdue = 0;
  {
    std::lock_guard lock(queue_->mutex);
    std::deque<Beep>& waiting = queue_->waiting;
    std::optional<Beep>& in_hand = queue_->in_hand;
    if (auto it = std::ranges::find(waiting, beep, &Beep::number); it != waiting.end()) {
      waiting.erase(it);
      overdue = 1;
    } else if (in_hand && in_hand->number == beep && !in_hand->settled) {
      in_hand->settled = true;
      overdue = 1 + waiting.size();
      waiting.clear();
    }
  }
  for (; overdue > 0; --overdue) fallback_();
}

}  // namespace lumivar
