// Every picture the art generator writes: file name, size in pixels (= design points) and
// how it is drawn. Header-only and free of Cairo, so the asset tests can read it.
// A name with "%d" stands for the numbers first..last. SIZES.md says why the sizes are what they
// are.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace art {

// Holds the set of pictures as a compile-time table and expands it into one record for each output
// file. A row of kManifest gives a name pattern, a number range, a size and a description;
// all_pictures walks the rows in order, lets format_name make the file name and copies the size.
// Each Picture also points back to its row, whose pattern is the key by which main.cpp finds the
// drawer. A pattern must therefore be spelled the same here and in the drawer lists, and a row
// added here needs a drawer there.
struct PictureSpec {
    // When the row has a range, this text is the format string for one int, so it may hold a
    // single %d and no other conversion.
    const char* pattern;
    // Both ends count: 1, 4 stands for the numbers 1, 2, 3 and 4. A range whose last lies below
    // its first would yield no picture.
    int first, last;  // range of %d; 0, 0 when the name has none
    // Some drawers follow the canvas size while others use fixed coordinates, such as icon_frame
    // with its 104 point box at (13, 13). A new size here can therefore call for a change in the
    // drawer too.
    int w, h;
    // Text for people: a drawer is handed only the canvas and the number, so rewording this does
    // not change a picture.
    const char* how;
};

// clang-format off
inline constexpr PictureSpec kManifest[] = {
  // Loading screen
  {"loding_screen_poitrate_bg.png", 0, 0, 768, 1024, "sunny sky over a meadow, dog house, bones and paw prints"},
  {"play_button.png",               0, 0, 270, 130, "grass pill button, white play triangle (parked below the screen)"},
  {"more_game_button.png",          0, 0, 210, 130, "lilac pill button, white 2x2 grid (parked right of the screen)"},
  {"poitrat_loading_02.png",        0, 0, 580,  80, "bar frame: wooden pill with a dark trough"},
  {"poitrat_loading_01.png",        0, 0, 548,  48, "bar fill: sunshine stripes with a shine, fits the trough"},
  {"count_button.png",              0, 0, 150,  70, "cream counter plate for the black percentage"},
  // Title screen
  {"main_BG.png",                   0, 0, 768, 1024, "garden: sky, clouds, hills, fence, flowers"},
  {"main_Character.png",            0, 0, 320, 440, "puppy 1 whole, happy, waving paw"},
  {"Tittle_01.png",                 0, 0, 600, 260, "logo 'Puppy Day' in fat letters on a ribbon, bone and stars"},
  {"Icon_Frame.png",                0, 0, 130, 150, "sunshine frame around the 100x100 icon ad (centre 10 above the frame's)"},
  {"Play.png",                      0, 0, 270, 130, "grass pill button, white play triangle"},
  {"More.png",                      0, 0, 210, 130, "lilac pill button, white 2x2 grid"},
  {"YoutubeButton.png",             0, 0, 190, 190, "round coral button with a white video screen (shown at scale 0.5-0.6)"},
  // Character selection
  {"charactor-selection-screen-bg.png", 0, 0, 768, 1024, "playroom: lilac wall, rug, toys"},
  {"charactor-bg.png",              0, 0, 330, 380, "card: cream board with a coloured top band and paw prints"},
  {"charactor-%d.png",              1, 4, 300, 290, "puppy n whole, for its card (anchor top centre)"},
  {"Character_frame_video.png",     0, 0, 300, 290, "lock frame: dotted frame, padlock badge with a play sign bottom right (puppy picture's size)"},
  {"home.png",                      0, 0, 110, 110, "round sky button, white house"},
  {"ad_popup.png",                  0, 0, 620, 660, "popup board: padlock, video screen, arrow, happy puppy face"},
  {"ad_yes.png",                    0, 0, 160, 120, "grass button, white tick and YES"},
  {"ad_no.png",                     0, 0, 160, 120, "coral button, white cross and NO"},
  // Activity menu
  {"level_bg.png",                  0, 0, 768, 1024, "sky-blue wall with bunting and a shelf of toys"},
  {"back.png",                      0, 0, 100, 100, "round coral button, white left arrow"},
  {"level_frame_%d.png",            1, 7, 220, 230, "swinging picture frame showing activity n (hangs from its top centre)"},
  // Interstitial loading screen
  {"loading_bg.png",                0, 0, 768, 1024, "night-blue sky band behind white labels, moon, puppy bed"},
  {"loading_progress_back.png",     0, 0, 600,  86, "bar plate: wooden pill with a dark trough"},
  {"loading_progress_front.png",    0, 0, 568,  54, "bar fill: grass stripes with a shine"},
  {"load_more.png",                 0, 0, 160, 110, "lilac pill button, white 2x2 grid"},
  // Exit popup
  {"trans-bg.png",                  0, 0, 768, 1024, "dim veil, outline brown at 55 %"},
  {"Lt_exit_box.png",               0, 0, 600, 330, "board: door with arrow and question mark"},
  {"YES.png",                       0, 0, 200, 110, "grass button, white tick and YES"},
  {"newMORE.png",                   0, 0, 200, 110, "lilac button, white plus and MORE"},
  {"NO.png",                        0, 0, 200, 110, "coral button, white cross and NO"},
  // Shared by the activities (Parts 4.1, 5.1, 6.1, 7.1, 8.1, 9.1)
  {"next.png",                      0, 0, 100, 100, "round grass button, white right arrow"},
  // Pet rig: drawn once in design space, each part cut to its own picture.
  {"charactor-%d-tail.png",         1, 4, 150, 170, "tail curling up behind the body"},
  {"charactor-%d-body.png",         1, 4, 380, 460, "round sitting body, light belly, floor shadow"},
  {"charactor-%d-left-hand.png",    1, 4, 120, 190, "front leg hanging from the shoulder, paw at the bottom"},
  {"charactor-%d-right-hand.png",   1, 4, 120, 190, "front leg hanging from the shoulder, paw at the bottom"},
  {"charactor-%d-head.png",         1, 4, 460, 400, "big round head, chubby cheeks, muzzle, blush"},
  {"charactor-%d-right-leg.png",    1, 4, 150, 120, "hind foot with toe lines and pads"},
  {"charactor-%d-left-leg.png",     1, 4, 150, 120, "hind foot with toe lines and pads"},
  {"charactor-%d-left-ear.png",     1, 4, 230, 260, "floppy ear, lifted a little"},
  {"charactor-%d-right-ear.png",    1, 4, 230, 300, "floppy ear, hanging"},
  {"character-%d-nose.png",         1, 4, 100,  72, "shiny rounded nose"},
  {"charactor-%d-eye-exp-1.png",    1, 4, 280, 140, "both eye whites (open)"},
  {"charactor-%d-eye-exp-2.png",    1, 4, 280, 140, "blink: lids a third closed"},
  {"charactor-%d-eye-exp-3.png",    1, 4, 280, 140, "blink: lids two thirds closed"},
  {"charactor-%d-eye-exp-4.png",    1, 4, 280, 140, "blink: closed, happy lash curves"},
  {"charactor-%d-eye-exp-5.png",    1, 4, 280, 140, "blink overlay at rest: open eyes, lid line only"},
  {"charactor-%d-left-eye-lance.png",  1, 4, 76, 84, "big dark pupil with two white highlights"},
  {"charactor-%d-right-eye-lance.png", 1, 4, 76, 84, "big dark pupil with two white highlights"},
  {"charactor-%d-left-eye-bro.png",  1, 4, 84, 40, "soft arched brow"},
  {"charactor-%d-right-eye-bro.png", 1, 4, 84, 40, "soft arched brow"},
  {"charactor-%d-mouth-exp-2.png",  1, 4, 160, 100, "mouth 2: wobbly 'ouch' mouth"},
  {"charactor-%d-mouth-exp-3.png",  1, 4, 160, 100, "mouth 3: resting smile"},
  {"charactor-%d-mouth-exp-4.png",  1, 4, 160, 100, "mouth 4: big open laugh with tongue"},
  {"charactor-%d-mouth-exp-5.png",  1, 4, 160, 100, "mouth 5: wide open munching mouth"},
  {"charactor-%d-mouth-exp-6.png",  1, 4, 160, 100, "mouth 6: small brave 'o'"},
  // Close-ups of the grooming and doctor activities (Parts 4.3, 5.1)
  {"charactor-%d-mouth.png",        1, 4, 440, 320, "open mouth close-up, room for the teeth picture at (437, 413)"},
  {"charactor-%d-nail.png",         1, 4, 540, 360, "two front paws close-up, toes under the six nail spots"},
  {"charactor-%d-skin.png",         1, 4, 600, 600, "face fur close-up for the pimples"},
  {"main_charactor-%d-skin.png",    1, 4, 600, 540, "body fur close-up for the four wounds"},
  // Whole puppies of Parts 8.1 and 9.1
  {"dressup_charactor-%d.png",      1, 4, 500, 440, "dress-up body: tail, body, front legs and feet without the head"},
  {"dog%d.png",                     1, 4, 300, 380, "puppy n whole, walking into its house"},
};
// clang-format on

inline std::string format_name(const PictureSpec& p, int n) {
    // Both ends must be 0 for a plain name, which is returned as it stands without passing through
    // snprintf. A range such as 0 to 3 would still be formatted, its number 0 included.
    if (p.first == 0 && p.last == 0) return p.pattern;
    // Room for 255 characters and the closing null. snprintf cuts a longer name short and does not
    // write past the end.
    char buf[256];
    // With n = 3, "charactor-%d-tail.png" becomes "charactor-3-tail.png".
    std::snprintf(buf, sizeof buf, p.pattern, n);
    return buf;
}

// One file to write. It owns its name but only borrows its table row.
struct Picture {
    std::string name;
    int w, h;
    // Points into kManifest, which lives as long as the program, so the pointer outlasts the
    // vector that holds this record.
    const PictureSpec* entry;
    int n;  // the %d number, 0 when none
};

// The result follows the table's order, and the numbers rise within a row, so the seven level
// frames come out side by side as 1 to 7.
inline std::vector<Picture> all_pictures() {
    std::vector<Picture> out;
    // The rows must be taken by reference, because &p is stored: with a copy, each entry would
    // point at a loop variable that is gone afterwards. A 0, 0 row passes the inner loop once and
    // so gives one picture with n = 0.
    for (const auto& p : kManifest)
        for (int n = p.first; n <= p.last; ++n) out.push_back({format_name(p, n), p.w, p.h, &p, n});
    return out;
}

}  // namespace art
