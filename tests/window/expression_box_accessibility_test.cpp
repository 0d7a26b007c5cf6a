// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QAccessibleTextInterface>
#include <string>
#include <vector>

#include "tests/window/window_fixture.h"
#include "window/text_box/screen_reader_events.h"

namespace lumivar::testing {
namespace {

class BoxAccessibilityTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    interface = QAccessible::queryAccessibleInterface(Find<ExpressionBox>("Text1"));
    ASSERT_NE(interface, nullptr);
    text = interface->textInterface();
    editable = interface->editableTextInterface();
    ASSERT_NE(text, nullptr);
    ASSERT_NE(editable, nullptr);
  }

  QAccessibleInterface* interface = nullptr;
  QAccessibleTextInterface* text = nullptr;
  QAccessibleEditableTextInterface* editable = nullptr;
};

TEST_F(BoxAccessibilityTest, NameRoleStateAndDescriptionComeFromTheWidget) {
  auto* box = Find<ExpressionBox>("Text1");
  EXPECT_EQ(interface->role(), QAccessible::EditableText);
  EXPECT_EQ(interface->text(QAccessible::Name), "Expression");
  box->setAccessibleDescription("F1= Calculate, F10= Info, ESC= End");
  EXPECT_EQ(interface->text(QAccessible::Description), "F1= Calculate, F10= Info, ESC= End");
  const QAccessible::State state = interface->state();
  EXPECT_TRUE(state.editable);
  EXPECT_TRUE(state.focusable);
  EXPECT_TRUE(state.focused);
  EXPECT_FALSE(state.multiLine);
  box->setText("A+B");
  EXPECT_EQ(interface->text(QAccessible::Value), "A+B");
}

// Screen readers build the spoken line from the attribute runs: every place, the end of the text
// included, must lie in a run that holds the whole line, and the line at any place is all of it.
TEST_F(BoxAccessibilityTest, EveryPlaceLiesInOneRunAndOneLineOfTheWholeText) {
  for (const QString& content : {QString("A*B"), QString("AB'"), QString("A"), QString()}) {
    SCOPED_TRACE(content.toStdString());
    Find<ExpressionBox>("Text1")->setText(content);
    const int length = static_cast<int>(content.size());
    EXPECT_EQ(text->characterCount(), length);
    for (int offset = 0; offset <= length; ++offset) {
      int start = -1;
      int end = -1;
      const QString attributes = text->attributes(offset, &start, &end);
      EXPECT_EQ(start, 0) << offset;
      EXPECT_EQ(end, length) << offset;
      EXPECT_TRUE(attributes.contains("font-family:")) << attributes.toStdString();
      EXPECT_EQ(text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end), content);
      EXPECT_EQ(start, 0);
      EXPECT_EQ(end, length);
    }
  }
}

TEST_F(BoxAccessibilityTest, CharactersWordsCaretAndSelectionAreReadAndSet) {
  Find<ExpressionBox>("Text1")->setText("AB + CD");
  int start = -1;
  int end = -1;
  EXPECT_EQ(text->textAtOffset(1, QAccessible::CharBoundary, &start, &end), "B");
  EXPECT_EQ(text->textAtOffset(5, QAccessible::WordBoundary, &start, &end), "CD");
  EXPECT_EQ(start, 5);
  EXPECT_EQ(text->textBeforeOffset(1, QAccessible::CharBoundary, &start, &end), "A");
  EXPECT_EQ(text->textAfterOffset(1, QAccessible::CharBoundary, &start, &end), " ");
  EXPECT_EQ(text->text(3, 7), "+ CD");
  EXPECT_EQ(text->cursorPosition(), 7);
  text->setCursorPosition(2);
  EXPECT_EQ(Find<ExpressionBox>("Text1")->cursorPosition(), 2);
  text->setSelection(0, 0, 2);
  EXPECT_EQ(text->selectionCount(), 1);
  text->selection(0, &start, &end);
  EXPECT_EQ(QPoint(start, end), QPoint(0, 2));
  EXPECT_EQ(Find<ExpressionBox>("Text1")->selectedText(), "AB");
  const QRect b = text->characterRect(1);
  EXPECT_FALSE(b.isEmpty());
  EXPECT_EQ(text->offsetAtPoint(b.center() - QPoint(b.width() / 4, 0)), 1);
}

// What a dictation tool does: the old text goes and the new one comes, each an edit the user can
// undo. (The events screen readers follow are checked over the accessibility bus.)
TEST_F(BoxAccessibilityTest, EditsThroughTheInterfaceAreUndoable) {
  Find<ExpressionBox>("Text1")->setText("AB");
  editable->deleteText(0, 2);
  editable->insertText(0, "A+B");
  editable->replaceText(1, 2, "*");
  EXPECT_EQ(text->text(0, text->characterCount()), "A*B");
  Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(text->text(0, text->characterCount()), "A+B");
  Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(text->text(0, text->characterCount()), "");
}

// What screen readers are told of the text the user puts in, as a screen reader listening hears.
class AnnouncementTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    inserted.clear();
    SetScreenReaderListening(true);
    previous_handler = QAccessible::installUpdateHandler(&Record);
  }
  void TearDown() override {
    QAccessible::installUpdateHandler(previous_handler);
    SetScreenReaderListening(false);
    WindowTest::TearDown();
  }

  // As when a screen reader comes: Qt's platform accessibility turns active.
  static void SetScreenReaderListening(bool listening) {
    QPlatformAccessibility* accessibility =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    ASSERT_NE(accessibility, nullptr);
    accessibility->setActive(listening);
  }

  static void Record(QAccessibleEvent* event) {
    if (event->type() == QAccessible::TextInserted) {
      inserted.push_back(static_cast<QAccessibleTextInsertEvent*>(event)->textInserted());
    }
  }

  static inline std::vector<QString> inserted;
  QAccessible::UpdateHandler previous_handler = nullptr;
};

struct LongInsertion {
  const char* name;
  std::u16string after_longest;  // what follows the longest part an announcement carries
  qsizetype announced;           // how much of that part is told
};

// The two halves of U+1F600.
constexpr char16_t kHigh = 0xD83D;
constexpr char16_t kLow = 0xDE00;

const LongInsertion kLongInsertions[] = {
    {"letters", u"xy", kLongestAnnouncedChange},
    {"a pair across the cut", {kHigh, kLow}, kLongestAnnouncedChange - 1},
    {"a lone high half at the cut", {kHigh, u'y'}, kLongestAnnouncedChange},
    {"a lone low half after the cut", {u'x', kLow}, kLongestAnnouncedChange},
};

// Of a long paste, screen readers are told its start, cut where no character is parted.
TEST_F(AnnouncementTest, ALongInsertionIsToldUpToTheCutThatPartsNoCharacter) {
  auto* box = Find<ExpressionBox>("Text1");
  for (const LongInsertion& insertion : kLongInsertions) {
    box->clear();
    inserted.clear();
    const QString text = QString(kLongestAnnouncedChange - 1, u'a') +
                         QString::fromStdU16String(insertion.after_longest);
    box->insert(text);
    ASSERT_EQ(inserted.size(), 1u) << insertion.name;
    EXPECT_EQ(inserted.front(), text.first(insertion.announced)) << insertion.name;
  }
}

}  // namespace
}  // namespace lumivar::testing
