/*
 * Shows one of up to three child sprites according to the item's enabled and selected flags.
 * initWithImages() builds the sprites, and each state setter updates the base class flag before
 * showState() reads it and switches visibility. Only the normal image is required; it also decides
 * the item's size and stands in for absent ones.
 */
#include "engine/scene/MenuItemImage.h"

#include "engine/scene/Sprite.h"

namespace eng {

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage,
                                     Callback callback)
{
    return create(normalImage, selectedImage, std::string(), std::move(callback));
}

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage,
                                     const std::string& disabledImage, Callback callback)
{
    return eng::create<MenuItemImage>([&](MenuItemImage* item) {
        return item->initWithImages(normalImage, selectedImage, disabledImage, std::move(callback));
    });
}

bool MenuItemImage::initWithImages(const std::string& normalImage, const std::string& selectedImage,
                                   const std::string& disabledImage, Callback callback)
{
    if (!initWithCallback(std::move(callback))) return false;
    normal_ = addImage(normalImage);
    if (!normal_) return false;
    // Touches are tested against this size, so a larger selected or disabled image does not widen
    // the touchable area.
    setContentSize(normal_->getContentSize());
    selectedImage_ = addImage(selectedImage);
    disabled_ = addImage(disabledImage);
    showState();
    return true;
}

Sprite* MenuItemImage::addImage(const std::string& file)
{
    if (file.empty()) return nullptr;
    Sprite* sprite = Sprite::create(file);
    if (!sprite) return nullptr;
    // A corner anchor lines the images up at the item's origin whatever their sizes.
    sprite->setAnchorPoint({0.0f, 0.0f});
    // As a child the sprite is retained by this item, which is why the plain pointers to it
    // suffice.
    addChild(sprite);
    return sprite;
}

void MenuItemImage::setEnabled(bool enabled)
{
    MenuItem::setEnabled(enabled);
    showState();
}

void MenuItemImage::selected()
{
    MenuItem::selected();
    showState();
}

void MenuItemImage::unselected()
{
    MenuItem::unselected();
    showState();
}

void MenuItemImage::showState()
{
    Sprite* shown = normal_;
    // A disabled item never shows the selected image: without a disabled one it falls back to the
    // normal image, even while selected.
    if (!isEnabled() && disabled_)
        shown = disabled_;
    else if (isEnabled() && isSelected() && selectedImage_)
        shown = selectedImage_;
    for (Sprite* sprite : {normal_, selectedImage_, disabled_})
        if (sprite) sprite->setVisible(sprite == shown);
}

} // namespace eng
