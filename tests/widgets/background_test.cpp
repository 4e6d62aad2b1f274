#include "widgets/background.h"

#include <gtest/gtest.h>

namespace quarvell {

TEST(BackgroundSchemes, NamesBandsAndTitleColours) {
  EXPECT_EQ(FindBackgroundScheme(0), nullptr);
  EXPECT_EQ(FindBackgroundScheme(13), nullptr);
  EXPECT_STREQ(FindBackgroundScheme(1)->Name, "Fade Blue to Black (Default)");
  EXPECT_STREQ(FindBackgroundScheme(10)->Name, "Giant Blue");
  EXPECT_EQ(BandColor(1, 0), (Rgb{0, 0, 255}));
  EXPECT_EQ(BandColor(1, 255), (Rgb{0, 0, 0}));
  EXPECT_EQ(BandColor(2, 255), (Rgb{0, 0, 255}));
  EXPECT_EQ(BandColor(7, 100), (Rgb{100, 0, 0}));
  EXPECT_EQ(BandColor(4, 17), (Rgb{0, 64, 0}));
  const BackgroundScheme& green = *FindBackgroundScheme(4);
  EXPECT_TRUE(green.Banded);
  EXPECT_EQ(green.TitleFront, (Rgb{0, 255, 0}));
  EXPECT_EQ(green.TitleShadow, (Rgb{0, 128, 0}));
  const BackgroundScheme& packer = *FindBackgroundScheme(12);
  EXPECT_FALSE(packer.Banded);
  EXPECT_EQ(packer.Style, GradientStyle::Two);
  EXPECT_EQ(packer.GradientTo, (Rgb{255, 255, 100}));
  for (int s = 1; s <= 7; ++s) EXPECT_TRUE(FindBackgroundScheme(s)->Banded) << s;
}

TEST(GradientBoxes, MirroredBandsRunToTheEndColourAndBack) {
  // 100 x 100 units: 10 steps each way, bands 10 units high.
  const auto boxes = GradientBoxes(100, 100, {0, 0, 0}, {100, 200, 0}, GradientStyle::Bands);
  ASSERT_EQ(boxes.size(), 5u + 4u);  // i = 1..5, then i = 5..8
  EXPECT_EQ(boxes[0].Y1, 10);
  EXPECT_EQ(boxes[0].Y2, 20);
  EXPECT_EQ(boxes[0].X2, 100);
  EXPECT_TRUE(boxes[0].Filled);
  EXPECT_EQ(boxes[0].Color, (Rgb{10, 20, 0}));   // colour 2
  EXPECT_EQ(boxes[4].Color, (Rgb{90, 180, 0}));  // colour 10, the last step before the end colour
  EXPECT_EQ(boxes[5].Color, (Rgb{90, 180, 0}));  // back again from the middle
  EXPECT_EQ(boxes[8].Color, (Rgb{30, 60, 0}));   // colour 4
  EXPECT_EQ(boxes[8].Y2, 90);                    // the last band keeps the target's own colour
}

TEST(GradientBoxes, OutlineStylesStartWithAFilledBoxAndStepAcross) {
  const auto two = GradientBoxes(100, 50, {0, 0, 75}, {0, 0, 255}, GradientStyle::Two);
  ASSERT_EQ(two.size(), 1u + 10u + 10u);
  EXPECT_TRUE(two[0].Filled);
  EXPECT_EQ(two[0].X2, 20);
  EXPECT_EQ(two[0].Color, (Rgb{0, 0, 75}));
  EXPECT_FALSE(two[1].Filled);
  EXPECT_EQ(two[1].X1, 10);
  EXPECT_EQ(two[1].X2, 20);
  EXPECT_EQ(two[10].X2, 110);
  EXPECT_EQ(two[10].Color, (Rgb{0, 0, 237}));  // 75 + 9 x 18
  EXPECT_EQ(two[11].Color, (Rgb{0, 0, 237}));  // the second run starts from the last colour
  EXPECT_EQ(two[20].Color, (Rgb{0, 0, 75}));

  const auto three = GradientBoxes(100, 50, {255, 128, 0}, {0, 0, 255}, GradientStyle::Three);
  ASSERT_EQ(three.size(), 21u);
  EXPECT_EQ(three[3].X1, 30);
  EXPECT_EQ(three[3].X2, 20);
  EXPECT_EQ(three[11].X1, 100);
  EXPECT_EQ(three[11].X2, 20);
}

TEST(GradientBoxes, SmallAndHugeTargets) {
  // A target 15 units wide still uses two steps.
  const auto small = GradientBoxes(15, 15, {0, 0, 0}, {255, 0, 0}, GradientStyle::Two);
  EXPECT_EQ(small.size(), 1u + 2u + 2u);
  EXPECT_DOUBLE_EQ(small[1].X2, 15);
  // Beyond the step tables' size the painter keeps drawing with the largest step count.
  const auto huge = GradientBoxes(30000, 100, {0, 0, 0}, {255, 255, 255}, GradientStyle::Three);
  EXPECT_EQ(huge.size(), 1u + 2u * 1500u);
  // Components never fall below 0.
  for (const auto& box : GradientBoxes(200, 200, {200, 0, 0}, {0, 0, 0}, GradientStyle::Bands))
    EXPECT_GE(box.Color.R, 0);
}

TEST(BackgroundSchemes, DisplayDepthTexts) {
  EXPECT_EQ(DisplayDepthText(256), "Your display is set to 8 bit or 256 colors.");
  EXPECT_EQ(DisplayDepthText(65536), "Your display is set to 16 bit or 65,536 colors.");
  EXPECT_EQ(DisplayDepthText(16777216), "Your display is set to 24 bit or 16,777,216 colors.");
  EXPECT_EQ(DisplayDepthText(4294967296.0), "Your display is set to 32 bit color.");
  EXPECT_EQ(DisplayDepthText(16), "Your display is set to 32 bit color.");
}

}  // namespace quarvell
