/*
 * Builds the intro view from inline QML with bare items for most of its parts and a real picture
 * as the vignette, then samples that picture early and late in its fade.
 */
#include "app/intro/intro_logo_view.h"

#include "platform/art/picture.h"
#include "ui/ui_test.h"

namespace zelmora::app {
namespace {

class IntroLogo : public ui::UiTest {
 protected:
  IntroLogoView& Make() {
    QQmlComponent source(&Window.Engine());
    source.setData(R"(import QtQuick
import Kesharo.App
import Kesharo.Platform
IntroLogoView {
    width: 1080; height: 1920
    logoRoot: logo; breathingRoot: breathing; background: landscape; vignette: shade; evenLights: even; oddLights: odd
    Item { id: breathing; Item { id: landscape } }
    Picture { id: shade; objectName: "Vignette"; source: "intro/vignette" }
    Item { id: even }
    Item { id: odd }
    Item { id: logo }
})",
                   {});
    return *Instantiate<IntroLogoView>(&source, Window.Layer(DrawOrder::Scene));
  }
};

TEST_F(IntroLogo, TheVignetteIsTintedGreyAndComesUpToFullAlpha) {
  Make();
  Advance(20ms);
  const auto& vignette = *qobject_cast<platform::Picture*>(Find(u"Vignette"_s));
  // The name puts alpha first, so "ff" means the tint itself is opaque at both samples. The fade
  // is in the item's opacity, which goes from about 0.8 at 20 ms to exactly 1.
  const QString grey = u"#ffcccccc"_s;
  EXPECT_EQ(vignette.Color().name(QColor::HexArgb), grey);
  EXPECT_NEAR(vignette.opacity(), 0.8, 0.05);
  Advance(1s);
  EXPECT_EQ(vignette.Color().name(QColor::HexArgb), grey);
  EXPECT_DOUBLE_EQ(vignette.opacity(), 1);
}

}  // namespace
}  // namespace zelmora::app
