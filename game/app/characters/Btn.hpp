// Btn: the ailment panel, through which the child calls any patient at once. Opening pops the
// panel over a dimmed screen; choosing an ailment shakes it, closes the panel and asks its lobby for
// that patient (setLevel). Closing fades the panel out over 1 s and then hides it; while
// it fades, touchFlag keeps taps on its pictures from choosing anything.
#pragma once

#include <array>
#include <memory>

#include "app/common/SpriteWrapper.hpp"
#include "app/config/LobbyConfig.hpp"
#include "engine/render/LayerColor.hpp"

class Lobby;

class Btn : public stage::Node {
  public:
    using Ptr = std::shared_ptr<Btn>;
    static constexpr std::uint8_t DIM_OPACITY = 150;
    static constexpr float DIM_TIME = 0.5f;
    static constexpr float CLOSE_TIME = 1;

    static Ptr create(Lobby& lobby);
    explicit Btn(Lobby& lobby);

    void open();
    void close();
    // Open and taking choices (not closed, closing or shaking a choice).
    bool isOpen() const;
    // Closed at once, with no fade: for a panel left open under a visit that ends.
    void shut();
    // A tap on the item of patient index; ignored while touchFlag is off.
    void touchItme(orv::SpriteWrapper& item, int index);

    stage::LayerColor::Ptr colorLayer;
    orv::SpriteWrapper::Ptr bg;
    orv::SpriteWrapper::Ptr closeBtn;
    std::array<orv::SpriteWrapper::Ptr, lobby::PATIENT_COUNT> items;
    // Items accept taps.
    bool touchFlag = true;

  private:
    Lobby& lobby_;
};
