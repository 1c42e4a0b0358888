#pragma once

#include "engine/scene/MenuItem.h"

#include <string>

namespace eng {

class Sprite;

// A menu item drawn with one image per state; its size is the normal image's.
class MenuItemImage : public MenuItem {
public:
    // Null when the normal image cannot be loaded. A missing selected or disabled image
    // (or an empty name) leaves that state showing the normal image.
    static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage,
                                 Callback callback);
    static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage,
                                 const std::string& disabledImage, Callback callback);
    bool initWithImages(const std::string& normalImage, const std::string& selectedImage,
                        const std::string& disabledImage, Callback callback);

    Sprite* getNormalImage() const { return normal_; }
    Sprite* getSelectedImage() const { return selectedImage_; }
    Sprite* getDisabledImage() const { return disabled_; }

    void setEnabled(bool enabled) override;
    void selected() override;
    void unselected() override;

private:
    Sprite* addImage(const std::string& file);
    void showState();

    Sprite* normal_ = nullptr; // children
    Sprite* selectedImage_ = nullptr;
    Sprite* disabled_ = nullptr;
};

} // namespace eng
