#pragma once
// A tab or stacked widget asks its layout for the room of its largest page, though only
// its current page shows: one wide page would make every page of its window scroll
// sideways, and a window that grows for a page it shows later would be pinned to the size
// of the first. Here the pages that are not current ask for no room (an Ignored size
// policy), and each gets the policy its form gave it back when it becomes current, so a
// stack's minimum follows the page it shows.
class QWidget;

class CurrentPages {
public:
    // Every stack of the window (not those of windows inside it) sizes for its current
    // page from now on, page changes included.
    static void follow(QWidget* window);

    // Every page of the window's stacks gets its form's policy back: the stacks ask for the
    // room of all their pages again, until follow() is called again or a page is picked.
    static void release(QWidget* window);
};
