// HomeBtn: the home picture in the top-left corner. A tap plays the click and enters the scene it
// was built with (through the scene manager, "FADEDOWN" over 1 s), then runs its callback; the
// device's back key makes the same scene change, without click or callback, also while the button
// is hidden.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/common/SpriteWrapper.hpp"
#include "engine/core/Node.hpp"

class HomeBtn : public stage::Node {
  public:
    using Ptr = std::shared_ptr<HomeBtn>;
    static constexpr const char* TRANSITION = "FADEDOWN";
    static constexpr float TRANSITION_TIME = 1;

    // backscene: the name of the scene to enter; callback: run after a tap's scene change.
    static Ptr create(std::string backscene, std::function<void()> callback = nullptr);
    HomeBtn(std::string backscene, std::function<void()> callback);

    std::string backscene;
    std::function<void()> callback;
    orv::SpriteWrapper::Ptr picture;

  private:
    void enterBackScene();
};
