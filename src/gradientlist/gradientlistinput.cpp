// SPDX-License-Identifier: GPL-3.0-or-later
// Mouse, wheel, keyboard and focus handling of GradientListBox.
#include "gradientlist/gradientlistbox.h"
#include "gradientlist/cp1252.h"

#include <QApplication>
#include <QDrag>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QToolTip>
#include <QWheelEvent>

#include <cmath>

namespace nivra {

namespace {

// Kruti Dev text carries its upper codes as Windows-1252 characters, so
// KeyAscii must turn them back into the byte.
int KeyAsciiOf(const QKeyEvent* event)
{
    const QString text = event->text();
    if (text.isEmpty())
        return 0;
    const char16_t c = text.at(0).unicode();
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < 32; ++i) {
        if (Cp1252High[i] == c)
            return 0x80 + i;
    }
    return c;
}

int KeyCodeOf(const QKeyEvent* event)
{
    const int key = event->key();
    if (event->modifiers() & Qt::KeypadModifier && key >= Qt::Key_0 && key <= Qt::Key_9)
        return 96 + (key - Qt::Key_0);
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return key;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return 112 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace: return KeyCode::Back;
    case Qt::Key_Tab: case Qt::Key_Backtab: return KeyCode::Tab;
    case Qt::Key_Return: case Qt::Key_Enter: return KeyCode::Return;
    case Qt::Key_Shift: return KeyCode::ShiftKey;
    case Qt::Key_Control: return KeyCode::ControlKey;
    case Qt::Key_Alt: return KeyCode::Menu;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return KeyCode::Escape;
    case Qt::Key_Space: return KeyCode::Space;
    case Qt::Key_PageUp: return KeyCode::PageUp;
    case Qt::Key_PageDown: return KeyCode::PageDown;
    case Qt::Key_End: return KeyCode::End;
    case Qt::Key_Home: return KeyCode::Home;
    case Qt::Key_Left: return KeyCode::Left;
    case Qt::Key_Up: return KeyCode::Up;
    case Qt::Key_Right: return KeyCode::Right;
    case Qt::Key_Down: return KeyCode::Down;
    case Qt::Key_Insert: return KeyCode::Insert;
    case Qt::Key_Delete: return KeyCode::Delete;
    case Qt::Key_Meta: return 91;
    case Qt::Key_Menu: return 93;
    case Qt::Key_NumLock: return 144;
    case Qt::Key_ScrollLock: return 145;
    // Punctuation and shifted digits report the key they are on.
    case Qt::Key_Exclam: return '1';
    case Qt::Key_At: return '2';
    case Qt::Key_NumberSign: return '3';
    case Qt::Key_Dollar: return '4';
    case Qt::Key_Percent: return '5';
    case Qt::Key_AsciiCircum: return '6';
    case Qt::Key_Ampersand: return '7';
    case Qt::Key_Asterisk: return '8';
    case Qt::Key_ParenLeft: return '9';
    case Qt::Key_ParenRight: return '0';
    case Qt::Key_Semicolon: case Qt::Key_Colon: return 186;
    case Qt::Key_Equal: case Qt::Key_Plus: return 187;
    case Qt::Key_Comma: case Qt::Key_Less: return 188;
    case Qt::Key_Minus: case Qt::Key_Underscore: return 189;
    case Qt::Key_Period: case Qt::Key_Greater: return 190;
    case Qt::Key_Slash: case Qt::Key_Question: return 191;
    case Qt::Key_QuoteLeft: case Qt::Key_AsciiTilde: return 192;
    case Qt::Key_BracketLeft: case Qt::Key_BraceLeft: return 219;
    case Qt::Key_Backslash: case Qt::Key_Bar: return 220;
    case Qt::Key_BracketRight: case Qt::Key_BraceRight: return 221;
    case Qt::Key_Apostrophe: case Qt::Key_QuoteDbl: return 222;
    default: return 0;
    }
}

bool IsScrollPart(HitArea hit)
{
    return hit == HitArea::UpButton || hit == HitArea::DownButton || hit == HitArea::Track
        || hit == HitArea::Thumb;
}

// Rich text showing `text` in the family, size and weight of `font`; what
// the family has no glyphs for comes from Qt's fallback fonts.
QString InListFont(const QString& text, const QFont& font)
{
    const QString size = font.pixelSize() > 0 ? QStringLiteral("%1px").arg(font.pixelSize())
                                              : QStringLiteral("%1pt").arg(font.pointSizeF());
    return QStringLiteral("<span style=\"font-family:'%1'; font-size:%2; font-weight:%3\">%4</span>")
        .arg(font.family().toHtmlEscaped(), size, QString::number(font.weight()), text.toHtmlEscaped());
}

} // namespace

int GradientListBox::MouseButtonOf(Qt::MouseButtons buttons)
{
    int bits = 0;
    if (buttons & Qt::LeftButton)
        bits |= MouseButtonBits::Left;
    if (buttons & Qt::RightButton)
        bits |= MouseButtonBits::Right;
    if (buttons & Qt::MiddleButton)
        bits |= MouseButtonBits::Middle;
    return bits;
}

int GradientListBox::ShiftOf(Qt::KeyboardModifiers modifiers)
{
    int bits = 0;
    if (modifiers & Qt::ShiftModifier)
        bits |= ShiftBits::Shift;
    if (modifiers & Qt::ControlModifier)
        bits |= ShiftBits::Ctrl;
    if (modifiers & Qt::AltModifier)
        bits |= ShiftBits::Alt;
    return bits;
}

// ----------------------------------------------------------------- mouse

void GradientListBox::HandlePress(QMouseEvent* event)
{
    lastPos_ = event->position();
    const bool scrollShown = store_.ScrollBarShown();
    const int thumbLength = geometry_.ThumbLength(store_.ListCount());
    hit_ = geometry_.HitTest(lastPos_.x(), lastPos_.y(), scrollShown, ThumbTop(), thumbLength);
    press_ = PressMode::None;
    rightButton_ = event->button() == Qt::RightButton;
    pressedHere_ = true;
    suppressClick_ = false;

    int button = MouseButtonOf(event->button());
    int shift = ShiftOf(event->modifiers());
    float x = static_cast<float>(lastPos_.x());
    float y = static_cast<float>(lastPos_.y());

    if (!rightButton_) {
        const bool shiftKey = event->modifiers() & Qt::ShiftModifier;
        const bool ctrlKey = event->modifiers() & Qt::ControlModifier;
        switch (hit_) {
        case HitArea::Items: {
            const int item = MouseOverIndex(lastPos_.y());
            if (item != -1) {
                press_ = PressMode::Items;
                lastDragItem_ = item;
                // The item a drag would carry; the press itself starts none.
                dragItem_ = event->button() == Qt::LeftButton && props_.DragEnabled ? item : -1;
                dragFrom_ = lastPos_;
                const bool tick = store_.Style() == ListStyle::CheckBox
                    && geometry_.InTickZone(lastPos_.x());
                navigator_.Press(item, shiftKey, ctrlKey, tick);
            }
            break;
        }
        case HitArea::UpButton:
            press_ = PressMode::UpButton;
            StartButtonRepeat(-1);
            break;
        case HitArea::DownButton:
            press_ = PressMode::DownButton;
            StartButtonRepeat(1);
            break;
        case HitArea::Track: {
            const bool above = lastPos_.y() < ThumbTop();
            press_ = above ? PressMode::TrackAbove : PressMode::TrackBelow;
            StartTrackRepeat(!above);
            break;
        }
        case HitArea::Thumb:
            press_ = PressMode::Thumb;
            StartThumbDrag(lastPos_.y());
            break;
        case HitArea::None:
            break;
        }
    }

    if (IsScrollPart(hit_) && press_ != PressMode::None) {
        // The scroll-bar press is reported once the button is let go,
        // when its repeat or drag has ended.
        mouseDownPending_ = true;
        pendingButton_ = button;
        pendingShift_ = shift;
        pendingX_ = x;
        pendingY_ = y;
        return;
    }
    emit MouseDown(button, shift, x, y);
}

void GradientListBox::mousePressEvent(QMouseEvent* event)
{
    HandlePress(event);
}

void GradientListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    lastPos_ = event->position();
    const bool scrollShown = store_.ScrollBarShown();
    hit_ = geometry_.HitTest(lastPos_.x(), lastPos_.y(), scrollShown, ThumbTop(),
                             geometry_.ThumbLength(store_.ListCount()));
    if (event->button() == Qt::LeftButton && hit_ == HitArea::Items
        && props_.DblClickBehavior == 0 && store_.Style() != ListStyle::CheckBox) {
        pressedHere_ = true;
        suppressClick_ = true;
        emit DblClick();
        return;
    }
    // Otherwise the second press of the pair acts as a click of its own.
    HandlePress(event);
}

void GradientListBox::mouseMoveEvent(QMouseEvent* event)
{
    lastPos_ = event->position();
    const bool scrollShown = store_.ScrollBarShown();
    hit_ = geometry_.HitTest(lastPos_.x(), lastPos_.y(), scrollShown, ThumbTop(),
                             geometry_.ThumbLength(store_.ListCount()));
    if (Enabled() && !inside_) {
        inside_ = true;
        emit MouseEnter();
    }

    const double y = lastPos_.y();
    const int bw = props_.BorderWidth;
    // With drag-and-drop on, moving away from the pressed item carries its
    // text off instead of stretching the selection.
    if (press_ == PressMode::Items && dragItem_ >= 0 && (event->buttons() & Qt::LeftButton)
        && (lastPos_ - dragFrom_).manhattanLength() >= QApplication::startDragDistance()) {
        const int item = dragItem_;
        dragItem_ = -1;
        EndPress();
        suppressClick_ = true;
        auto *data = new QMimeData;
        data->setText(ReadableText(store_.List(item)));
        ExecItemDrag(data);
    } else if (press_ == PressMode::Items && (event->buttons() & (Qt::LeftButton | Qt::MiddleButton))) {
        edgeDirection_ = y >= height() - bw ? 1 : (y < bw - 1 ? -1 : 0);
        int item = MouseOverIndex(y);
        if (item == -1 && store_.FirstVisible() >= 0) {
            item = y < geometry_.RowTop(0) ? store_.FirstVisible()
                                           : qMin(store_.LastVisible(), store_.ListCount() - 1);
        }
        if (item >= 0 && item != lastDragItem_) {
            lastDragItem_ = item;
            navigator_.DragTo(item, event->modifiers() & Qt::ControlModifier,
                              store_.Style() == ListStyle::CheckBox && geometry_.InTickZone(lastPos_.x()));
        }
        UpdateEdgeScroll();
    } else if (press_ == PressMode::Thumb) {
        if (y <= bw + 15) {
            navigator_.ShowFirstPage();
            store_.ListRedraw();
        } else if (y >= height() - bw - 16) {
            navigator_.ShowLastPage();
            store_.ListRedraw();
        }
        update();
    }

    int button = MouseButtonOf(event->buttons());
    int shift = ShiftOf(event->modifiers());
    float fx = static_cast<float>(lastPos_.x());
    float fy = static_cast<float>(lastPos_.y());
    emit MouseMove(button, shift, fx, fy);
}

void GradientListBox::mouseReleaseEvent(QMouseEvent* event)
{
    lastPos_ = event->position();
    if (event->buttons() == Qt::NoButton)
        EndPress();

    int button = MouseButtonOf(event->button());
    int shift = ShiftOf(event->modifiers());
    float x = static_cast<float>(lastPos_.x());
    float y = static_cast<float>(lastPos_.y());
    if (mouseDownPending_) {
        mouseDownPending_ = false;
        emit MouseDown(pendingButton_, pendingShift_, pendingX_, pendingY_);
    }
    emit MouseUp(button, shift, x, y);

    const bool click = pressedHere_ && !suppressClick_ && !rightButton_ && Enabled()
        && MouseOverIndex(lastPos_.y()) != -1;
    pressedHere_ = false;
    suppressClick_ = false;
    if (click)
        emit Click();
}

void GradientListBox::ExecItemDrag(QMimeData* data)
{
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction);
}

void GradientListBox::EndPress()
{
    dragItem_ = -1;
    repeat_.Stop();
    press_ = PressMode::None;
    thumbDragging_ = false;
    edgeDirection_ = 0;
    lastDragItem_ = -1;
    update();
}

void GradientListBox::wheelEvent(QWheelEvent* event)
{
    if (!hasFocus_ || !Enabled()) {
        event->ignore();
        return;
    }
    // One line per notch; finer wheels add up to a notch first.
    wheelRemainder_ += event->angleDelta().y();
    while (wheelRemainder_ >= 120) {
        wheelRemainder_ -= 120;
        navigator_.LineUp();
    }
    while (wheelRemainder_ <= -120) {
        wheelRemainder_ += 120;
        navigator_.LineDown();
    }
    event->accept();
}

// ------------------------------------------------------------ auto-repeat

void GradientListBox::StartButtonRepeat(int step)
{
    if (step < 0)
        navigator_.LineUp();
    else
        navigator_.LineDown();
    update();
    repeat_.Start([this, step] { return ButtonRepeatStep(step); }, AutoRepeat::InitialDelayMs,
                  AutoRepeat::IntervalMs);
}

AutoRepeat::Outcome GradientListBox::ButtonRepeatStep(int step)
{
    const bool endVisible = step > 0 ? store_.LastVisible() >= store_.ListCount() - 1
                                     : store_.FirstVisible() <= 0;
    if (endVisible)
        return AutoRepeat::Outcome::Finished;
    if (!IsScrollPart(hit_))
        return AutoRepeat::Outcome::Skipped;
    navigator_.RepeatStep(step);
    return AutoRepeat::Outcome::Stepped;
}

void GradientListBox::StartTrackRepeat(bool down)
{
    if (down)
        navigator_.PageDown();
    else
        navigator_.PageUp();
    update();
    repeat_.Start([this, down] { return TrackRepeatStep(down); }, AutoRepeat::InitialDelayMs,
                  AutoRepeat::IntervalMs);
}

AutoRepeat::Outcome GradientListBox::TrackRepeatStep(bool down)
{
    const bool endVisible = down ? store_.LastVisible() >= store_.ListCount() - 1
                                 : store_.FirstVisible() <= 0;
    if (endVisible)
        return AutoRepeat::Outcome::Finished;
    if (!IsScrollPart(hit_))
        return AutoRepeat::Outcome::Skipped;
    // Paging stops once the thumb has come to the pointer.
    const int top = ThumbTop();
    const int length = geometry_.ThumbLength(store_.ListCount());
    const double y = lastPos_.y();
    if (down ? y < top + length : y >= top)
        return AutoRepeat::Outcome::Finished;
    const int rows = store_.VisibleRowCount();
    navigator_.RepeatStep(down ? rows : -rows);
    return AutoRepeat::Outcome::Stepped;
}

void GradientListBox::StartThumbDrag(double y)
{
    thumbDragging_ = true;
    grabY_ = y;
    grabOffset_ = y - ThumbTop();
    update();
    repeat_.Start([this] { return ThumbDragStep(); }, 0, 0);
}

AutoRepeat::Outcome GradientListBox::ThumbDragStep()
{
    if (!thumbDragging_)
        return AutoRepeat::Outcome::Finished;
    const double y = lastPos_.y();
    const QRect track = geometry_.Track();
    if (y < track.top() || y > track.bottom())
        return AutoRepeat::Outcome::Skipped;
    const double dy = y - grabY_;
    const int n = geometry_.DragItems(dy, store_.ListCount());
    if (n < 1)
        return AutoRepeat::Outcome::Skipped;
    navigator_.RepeatStep(dy > 0 ? n : -n);
    grabY_ = y;
    return AutoRepeat::Outcome::Stepped;
}

void GradientListBox::UpdateEdgeScroll()
{
    if (edgeDirection_ != 0 && !repeat_.Active()) {
        repeat_.Start([this] { return EdgeScrollStep(); }, 0, AutoRepeat::IntervalMs);
        repeat_.Tick(); // the first line follows the pointer at once
    }
}

AutoRepeat::Outcome GradientListBox::EdgeScrollStep()
{
    if (press_ != PressMode::Items)
        return AutoRepeat::Outcome::Finished;
    if (edgeDirection_ == 0)
        return AutoRepeat::Outcome::Skipped;
    const bool endVisible = edgeDirection_ > 0 ? store_.LastVisible() >= store_.ListCount() - 1
                                               : store_.FirstVisible() <= 0;
    if (endVisible)
        return AutoRepeat::Outcome::Finished;
    navigator_.RepeatStep(edgeDirection_);
    // The selection follows the newly shown edge item.
    const int item = edgeDirection_ > 0 ? store_.LastVisible() : store_.FirstVisible();
    lastDragItem_ = item;
    navigator_.DragTo(item, ctrlDown_, false);
    return AutoRepeat::Outcome::Stepped;
}

// -------------------------------------------------------------- keyboard

void GradientListBox::keyPressEvent(QKeyEvent* event)
{
    if (!Enabled()) {
        event->ignore();
        return;
    }
    int code = KeyCodeOf(event);
    int shift = ShiftOf(event->modifiers());
    const bool shiftNow = event->modifiers() & Qt::ShiftModifier;
    if (shiftNow && !shiftDown_)
        navigator_.SetShiftAnchor(store_.CaretIndex());
    shiftDown_ = shiftNow;
    ctrlDown_ = event->modifiers() & Qt::ControlModifier;

    // Navigation waits while a mouse button holds the list.
    const bool handled = press_ == PressMode::None && navigator_.Key(code, shiftDown_, ctrlDown_);
    emit KeyDown(code, shift);

    int ascii = KeyAsciiOf(event);
    if (ascii > 0)
        emit KeyPress(ascii);
    if (handled || ascii > 0)
        event->accept();
    else
        event->ignore();
}

void GradientListBox::keyReleaseEvent(QKeyEvent* event)
{
    if (!Enabled()) {
        event->ignore();
        return;
    }
    shiftDown_ = event->modifiers() & Qt::ShiftModifier;
    ctrlDown_ = event->modifiers() & Qt::ControlModifier;
    int code = KeyCodeOf(event);
    int shift = ShiftOf(event->modifiers());
    emit KeyUp(code, shift);
}

// ------------------------------------------------------- focus and hover

void GradientListBox::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    hasFocus_ = true;
    shiftDown_ = ctrlDown_ = false;
    if (press_ != PressMode::None)
        EndPress();
    update();
    emit GotFocus();
}

void GradientListBox::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    hasFocus_ = false;
    shiftDown_ = ctrlDown_ = false;
    if (press_ != PressMode::None)
        EndPress();
    update();
    emit LostFocus();
}

bool GradientListBox::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    // A row whose text is cut at the list's edge shows the whole text,
    // readable, until the pointer leaves the row.
    const auto* help = static_cast<QHelpEvent*>(event);
    const int row = geometry_.RowAt(help->pos().y());
    const int index = row >= 0 && store_.FirstVisible() >= 0 ? store_.FirstVisible() + row : -1;
    const QRect rect = ItemRect(index);
    if (index >= 0 && rect.contains(help->pos()) && RowTextCut(index)) {
        QToolTip::showText(help->globalPos(), InListFont(ReadableText(store_.List(index)), ListFont()), this,
                           rect);
        return true;
    }
    QToolTip::hideText();
    event->ignore();
    return true;
}

void GradientListBox::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    inside_ = false;
    emit MouseLeave();
}

} // namespace nivra
