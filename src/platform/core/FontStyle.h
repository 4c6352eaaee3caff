#pragma once

// A font of the windows' family as plain data, so that tables without a screen can name it; zero points
// means the default dialog font.
struct FontStyle {
    double Points = 0;
    bool Bold = false;
    bool Italic = false;
};

inline constexpr FontStyle DialogFont{};
