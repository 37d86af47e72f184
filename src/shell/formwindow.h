// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/frameextents.h"

#include <QMainWindow>

#include <memory>

namespace nivra {

// A top-level window placed in twips, as the program's windows and their
// stored settings speak of it. Left, Top, Width and Height are the outer
// frame; values set here read back exactly while the window stays where they
// put it, so a small marker value such as a Top of 106 survives the round
// trip through whole pixels. The windows have a fixed size: the user moves
// them but never resizes them.
class FormWindow : public QMainWindow
{
    Q_OBJECT

public:
    enum State { Normal = 0, Minimized = 1, Maximized = 2 };

    explicit FormWindow(QWidget *parent = nullptr);

    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void SetLeft(double twips);
    void SetTop(double twips);
    void SetWidth(double twips);
    void SetHeight(double twips);
    // Position and size in one call.
    void Move(double left, double top, double width, double height);

    int WindowState() const;
    // Accepts 0, 1 or 2; anything else throws std::invalid_argument.
    void SetWindowState(int state);

    // Moves the window onto the primary screen when its title bar lies on no
    // screen at all, keeping whichever coordinate is already on the screen.
    void ensureOnScreen();

    // Makes the native window and asks the window manager what frame it will
    // put on, ahead of the first showing; the answer is taken when the window
    // is shown, so the program can do other work while it comes.
    void askFrameAhead();

protected:
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QMargins frameMargins() const;
    void applySize();
    // Before the first showing: asks the window manager what frame it will
    // put on, and gives the window its size inside that frame.
    void fitBeforeShowing();

    double m_left = 0;
    double m_top = 0;
    double m_width = 0;
    double m_height = 0;
    // The window manager's frame the client size was last fitted to.
    QMargins m_fittedMargins;
    // The frame the window manager announced before the window was framed.
    QMargins m_predictedMargins;
    std::unique_ptr<FrameExtentsRequest> m_frameRequest;
    bool m_framePredicted = false;
    bool m_placeInFrame = false;
    bool m_sizePending = false;
};

} // namespace nivra
