// The level-select screen: locks the levels not yet reached, starts a chosen level in the play
// scene laid out for the screen's shape, opens the settings pop-up and the maker's store page.
// The paging of the level buttons is the carousel's (ScrollPanel); here they are one list.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/scene/object_ref.h"

namespace sd {

struct Screen;

class MainMenu : public ComponentOf<MainMenu, Behaviour> {
public:
    static constexpr const char* kTypeName = "MainMenu";
    // Children of a level button: the tick of a completed level and the mark of the next one.
    static constexpr const char* kCompletedMark = "Completed";
    static constexpr const char* kNextMark = "NextMark";
    // A completed level's best stars: "Stars/Star1" to "Stars/Star3", each lit by its child "On".
    static constexpr const char* kStars = "Stars";

    SpriteRef lockSprite;
    ObjectRef settingPanel;            // the settings pop-up's root, with a Settings and a child "BG"
    ObjectRef title;                   // the bobbing title: held still while a pop-up is over the menu
    std::vector<ObjectRef> allLevels;  // entry k is the button of level k + 1

    void fields(FieldVisitor& v) override;
    const OperationTable& operations() const override;
    void start() override;
    void update() override;

    void ChangeScene(int levelClicked);
    void OpenSettings();
    void OpenMoreApps();

    // The play scene whose layout suits a screen of that height-to-width ratio, or that screen.
    static std::string playSceneFor(float screenRatio);
    static std::string playSceneFor(const Screen& screen);
    // Whether the scene is one of the play scenes of that table.
    static bool isPlayScene(const std::string& scene);
    // The scene to load to play again: of the play scenes, the one that suits the screen now; any
    // other scene, itself.
    static std::string replaySceneFor(const std::string& scene, const Screen& screen);

private:
    void CheckLevelLock();
    void ShowProgress();
    void showStars(SceneObject& level, int stars);
};

}  // namespace sd
