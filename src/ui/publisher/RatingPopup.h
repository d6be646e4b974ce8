#pragma once

#include "ui/publisher/PassingMenu.h"

#include <array>

class Button;
class Image;

/// Five stars to choose from, and a button that sends them.
class RatingPopup : public PassingMenu {
public:
    void Build(std::function<void(int)> rated);

private:
    void SelectStars(int count);

    std::array<Ref<Image>, 5> stars;
    Ref<Button> send;
    int chosen = 0;
};
