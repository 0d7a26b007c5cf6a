// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the window benchmarks that drive a real program share: starting and ending it, serving
// the clipboard, pressing keys through the X server's XTEST extension as a keyboard does, timing
// the freeze a key sets off, and reading the program's CPU time and memory from /proc.
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <sys/types.h>

#include <string>
#include <vector>

namespace lumivar::bench {

// The longest a freeze, or a program's first frame, is waited for.
inline constexpr double kWaitSeconds = 300;

// Starts a command. The descriptors given become its standard input and output (-1: this
// program's own); what a quiet command prints is thrown away, so the figures stand alone on the
// terminal.
pid_t Start(const std::vector<std::string>& command, bool quiet = false, int input = -1,
            int output = -1);

// Runs a command to its end.
void Run(const std::vector<std::string>& command);

// Runs a command to its end and returns what it printed.
std::string Output(const std::vector<std::string>& command);

// Ends a program with TERM, then KILL if it has not ended within a few seconds, and reaps it.
void End(pid_t pid);

// A helper program the benchmark needs running beside the measured one, which says when it is
// ready by printing a line. Its standard input is a pipe from this program, so a helper that
// watches it ends with this program whatever happens. Ended with this object.
class Helper {
 public:
  // Starts the command and waits, up to `seconds`, for it to print `ready`.
  Helper(const std::vector<std::string>& command, const std::string& ready, double seconds = 30);
  ~Helper();
  Helper(const Helper&) = delete;
  Helper& operator=(const Helper&) = delete;

  bool Ready() const { return ready_; }
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
  int input_ = -1;
  bool ready_ = false;
};

// Makes an owner serve the file's text as the clipboard, as a desktop's clipboard manager would;
// ClearClipboard ends it.
void ServeClipboard(const std::string& file);
void ClearClipboard();

double CpuSeconds(pid_t pid);

// Waits until the program's CPU time has stood still for a while, as at the end of a freeze;
// false after `seconds` without.
bool AwaitIdle(pid_t pid, double seconds = kWaitSeconds);

// A size in /proc/PID/status ("VmRSS", "VmHWM") in MiB; -1 where there is none.
double StatusMiB(pid_t pid, const char* field);

// The X display the programs run on, with the extensions the figures need: XTEST for keys,
// DAMAGE for frames.
class Desktop {
 public:
  Desktop();
  ~Desktop();
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

  // False when the display or one of its extensions is missing.
  bool Usable() const { return fake_key_ != nullptr; }
  Display* display() const { return display_; }

  // The program's top-level window once it is shown; 0 after 30 seconds without.
  Window FindWindow(pid_t pid);
  // Watches the window's frames from now on and waits for its first.
  void Watch(Window window);
  // Waits for the watched window to draw again; false after `seconds` without.
  bool WaitForFrame(double seconds = kWaitSeconds);
  // Gives the window the keyboard focus and waits until it has it.
  void Focus(Window window);
  // Presses and releases the keys of a chord such as "ctrl+v", as a keyboard does.
  void PressChord(const std::string& chord);
  // Milliseconds the keys freeze the program's window (see the definition); -1 past kWaitSeconds.
  // A helper the program may wait on, such as the clipboard's owner on a paste, works for it: its
  // CPU time counts with the program's.
  double Freeze(pid_t pid, const std::string& chord, pid_t helper = 0);
  // Drops what is left of a window gone with its program.
  void Forget();

 private:
  using FakeKey = int (*)(Display*, unsigned int, Bool, unsigned long);

  unsigned long PidOf(Window window);

  Display* display_ = nullptr;
  void* xtest_ = nullptr;
  FakeKey fake_key_ = nullptr;
  Atom net_wm_pid_ = None;
  int damage_event_base_ = 0;
  Damage damage_ = 0;
};

// Ends the program as its user does, Esc to its window, and reaps it. Returns its exit status,
// or -1 when it was killed by a signal or did not end within `seconds` (then End ends it).
int EndWithEsc(Desktop& desktop, pid_t pid, Window window, double seconds = kWaitSeconds);

}  // namespace lumivar::bench
