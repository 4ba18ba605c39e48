// The images of the module's toolbars, drawn to match: the object toolbar
// (3608), the image collection the menus share (3614), the table editor's
// bar (3605) and the channel editor's (5614), each a strip of 16 x 15 pictures in the order of its buttons.
#include "module/curves/CurveIds.h"
#include "module/objects/tableedit/TableDataEditIds.h"
#include "module/res/ModuleResources.h"
#include "module/shell/app/AppIds.h"
#include "platform/gdi/PixelArt.h"

namespace {

// A well: its title, the depth column and two tracks with their curves.
const PixelRows kWell = {
    "kkkkkkkkkkkkkkk.", "kyyyyyyyyyyyyyk.", "kkkkkkkkkkkkkkk.", "kGkwwrwwkwwwbwk.", "kwkwwwrwkwwbwwk.",
    "kGkwwrwwkwwwbwk.", "kwkwrwwwkwwwwbk.", "kGkwwrwwkwwwbwk.", "kwkwwwrwkwwbwwk.", "kGkwwrwwkwbwwwk.",
    "kwkwrwwwkwwbwwk.", "kGkwwrwwkwwwbwk.", "kkkkkkkkkkkkkkk.", "................", "................"};
// A track, and the plus of adding one.
const PixelRows kTrack = {
    "kkkkkkk.........", "kyyyyyk.........", "kkkkkkk.........", "kwwrwwk.........", "kwwwrwk.........",
    "kwwrwwk...gg....", "kwrwwwk...gg....", "kwwrwwk.gggggg..", "kwwwrwk.gggggg..", "kwwrwwk...gg....",
    "kwrwwwk...gg....", "kwwrwwk.........", "kkkkkkk.........", "................", "................"};
// Log data: a curve over its paper.
const PixelRows kCurve = {
    "kkkkkkkkkkkkkkkk", "kwwwwwbwwwwwwwwk", "kwwwwwwbwwwwwwwk", "kwwwwwwwbbwwwwwk", "kwwwwwwwwwbwwwwk",
    "kwwwwwwwwbwwwwwk", "kwwwwwwbbwwwwwwk", "kwwwwbbwwwwwwwwk", "kwwwbwwwwwwwwwwk", "kwwwwbwwwwwwwwwk",
    "kwwwwwbbwwwwwwwk", "kwwwwwwwbwwwwwwk", "kwwwwwwwwbwwwwwk", "kkkkkkkkkkkkkkkk", "................"};
// Interpretation results: layers in their colours.
const PixelRows kResult = {
    "kkkkkkkkkkkkkkkk", "kyyyyyyyyyyyyyyk", "kyyyyyyyyyyyyyyk", "kkkkkkkkkkkkkkkk", "krrrrrrrrrrrrrrk",
    "krrrrrrrrrrrrrrk", "krrrrrrrrrrrrrrk", "kkkkkkkkkkkkkkkk", "kggggggggggggggk", "kggggggggggggggk",
    "kkkkkkkkkkkkkkkk", "kbbbbbbbbbbbbbbk", "kbbbbbbbbbbbbbbk", "kkkkkkkkkkkkkkkk", "................"};
// Geology: sidewall cores down the hole.
const PixelRows kCore = {
    "......kkkk......", ".....knnnnk.....", ".....knnnnk.....", "......kkkk......", "................",
    "......kkkk......", ".....kyyyyk.....", ".....kyyyyk.....", "......kkkk......", "................",
    "......kkkk......", ".....kGGGGk.....", ".....kGGGGk.....", "......kkkk......", "................"};
// Engineering data: the depth bar with its ticks.
const PixelRows kDepthBar = {
    "......kkkk......", "......kkkk.kk...", "......kkkk......", "......kwwk......", "......kwwk.kk...",
    "......kwwk......", "......kkkk......", "......kkkk.kk...", "......kkkk......", "......kwwk......",
    "......kwwk.kk...", "......kwwk......", "......kkkk......", "................", "................"};
// Other data.
const PixelRows kOther = {
    "................", "................", "................", "................", "................",
    "................", "..kk...kk...kk..", "..kk...kk...kk..", "................", "................",
    "................", "................", "................", "................", "................"};
// Viewing parameters: the dial of the viewing direction.
const PixelRows kViewPara = {
    ".....kkkkkk.....", "...kk......kk...", "..k..........k..", ".k.........r..k.", ".k........r...k.",
    "k........r.....k", "k.......r......k", "k......kk......k", "k.....b........k", "k....b.........k",
    ".k..b.........k.", ".k............k.", "..k..........k..", "...kk......kk...", ".....kkkkkk....."};
// The table editor: saving the table, the clipboard, rows inserted, added and deleted.
const PixelRows kTableSave = {
    "kkkkkkkkkkkkkkk.", "kbkwwwwwwwwwkbk.", "kbkwwwwwwwwwkbk.", "kbkwwwwwwwwwkbk.", "kbkwwwwwwwwwkbk.",
    "kbbkkkkkkkkkbbk.", "kbbbbbbbbbbbbbk.", "kbbkkkkkkkkkbbk.", "kbbkGGkwwwwkbbk.", "kbbkGGkwwwwkbbk.",
    "kbbkGGkwwwwkbbk.", ".kkkkkkkkkkkkkk.", "................", "................", "................"};
// Scissors, symmetrical about column 7: the blades start in columns 3 and 11, meet in row 7, and
// the red handles spread out below the pivot.
const PixelRows kCut = {
    "...k.......k....", "...k.......k....", "...kk.....kk....", "....k.....k.....", "....kk...kk.....",
    ".....k...k......", ".....kk.kk......", "......kkk.......", ".......k........", "......r.r.......",
    "...rrrr.rrrr....", "..r..r...r..r...", "..r..r...r..r...", "...rr.....rr....", "................"};
// Two sheets of 7 x 9 pixels, the second 6 columns to the right and 3 rows down. They share column
// 6 as a common border in rows 3 to 8.
const PixelRows kCopy = {
    "kkkkkkk.........", "kwwwwwk.........", "kwkkkwk.........", "kwwwwwkkkkkkk...", "kwkkkwkwwwwwk...",
    "kwwwwwkwkkkwk...", "kwkkkwkwwwwwk...", "kwwwwwkwkkkwk...", "kkkkkkkwwwwwk...", "......kwkkkwk...",
    "......kwwwwwk...", "......kkkkkkk...", "................", "................", "................"};
// The sheet covers the lower right corner of the clipboard, whose right edge is therefore drawn
// only down to row 4.
const PixelRows kPaste = {
    "....kkkk........", ".nnnkyykn.......", ".nwwwwwwn.......", ".nwkkkkwn.......", ".nwwwwwwn.......",
    ".nwkkkkkkkkk....", ".nwwwwwkwwwwk...", ".nwkkkkkwkkwk...", ".nwwwwwkwwwwk...", ".nnnnnnkwkkwk...",
    "......kwwwwwk...", "......kkkkkkk...", "................", "................", "................"};
// The coloured band lies between white rows, which is what tells inserting from adding: in kAddRow
// the same band stands below the last white row. Keep that difference when redrawing either
// picture.
const PixelRows kInsertRow = {
    "kkkkkkkkkkkkkkkk", "kwwwwkwwwwkwwwwk", "kkkkkkkkkkkkkkkk", "kggggggggggggggk", "kggggggggggggggk",
    "kkkkkkkkkkkkkkkk", "kwwwwkwwwwkwwwwk", "kkkkkkkkkkkkkkkk", "kwwwwkwwwwkwwwwk", "kkkkkkkkkkkkkkkk",
    "................", "................", "................", "................", "................"};
// Three white rows come first and the green band closes the table in rows 7 and 8, so the new row
// reads as appended at the end.
const PixelRows kAddRow = {
    "kkkkkkkkkkkkkkkk", "kwwwwkwwwwkwwwwk", "kkkkkkkkkkkkkkkk", "kwwwwkwwwwkwwwwk", "kkkkkkkkkkkkkkkk",
    "kwwwwkwwwwkwwwwk", "kkkkkkkkkkkkkkkk", "kggggggggggggggk", "kggggggggggggggk", "kkkkkkkkkkkkkkkk",
    "................", "................", "................", "................", "................"};
// The upper part repeats the layout of kInsertRow with a red band instead of a green one and one
// white row fewer. That frees rows 9 to 13 for the red cross, so the two pictures differ in shape
// as well as in colour.
const PixelRows kDeleteRow = {
    "kkkkkkkkkkkkkkkk", "kwwwwkwwwwkwwwwk", "kkkkkkkkkkkkkkkk", "krrrrrrrrrrrrrrk", "krrrrrrrrrrrrrrk",
    "kkkkkkkkkkkkkkkk", "kwwwwkwwwwkwwwwk", "kkkkkkkkkkkkkkkk", "................", ".....rr..rr.....",
    "......rrrr......", ".......rr.......", "......rrrr......", ".....rr..rr.....", "................"};

// The channel editor's corrections: a baseline tilted off its line, a curve
// moved down, a x X + b, a curve smoothed, and the corrections undone.
const PixelRows kBaseShift = {
    "...............r", ".............rr.", "...........rr...", ".........rr.....", ".......rr.......",
    ".....rr.........", "...rr...........", ".rr.............", "kkkkkkkkkkkkkkkk", "................",
    "....b.......b...", "...bbb.....bbb..", "..b.b.b...b.b.b.", "....b.......b...", "................"};
// The blue curve occupies rows 0 to 7 and the red one rows 1 to 9, and the thick arrow between
// them points down, so the shift is shown along the depth direction.
const PixelRows kCurveMove = {
    "..b.............", "...b.......r....", "..b.........r...", ".b.........r....", "..b.......r.....",
    "...b.......r....", "..b.......r.....", ".b..........r...", ".....rr....r....", ".....rr...r.....",
    "...rrrrrr.......", "....rrrr........", ".....rr.........", "................", "................"};
// The large black cross stands for the multiplication and the small red plus at the lower right,
// in rows 11 to 13, for the added constant.
const PixelRows kCurvePlus = {
    "................", "................", "..kk.......kk...", "....k.....k.....", ".....k...k......",
    "......k.k.......", ".......k........", "......k.k.......", ".....k...k......", "....k.....k.....",
    "..kk.......kk...", "............rr..", "...........rrrr.", "............rr..", "................"};
// The jagged blue line above is the input and the red one below the smoothed result. The red line
// drops one row every four columns, so its four rows cover the full width of 16.
const PixelRows kCurveFilt = {
    "................", "..b.....b.......", ".b.b...b.b...b..", "b...b.b...b.b.b.", ".....b.....b...b",
    "................", "................", "rrrr............", "....rrrr........", "........rrrr....",
    "............rrrr", "................", "................", "................", "................"};
// The arrow head points left with its tip in row 4, and the shaft bends round on the right and
// comes back below, the usual shape for undo.
const PixelRows kCurveUndo = {
    "................", "....k...........", "...kk...........", "..kkkkkkkk......", ".kkkkkkkkkk.....",
    "..kkkkkkkkkk....", "...kk.....kk....", "....k......kk...", "...........kk...", "...........kk...",
    "..........kk....", ".........kk.....", "......kkkk......", "................", "................"};

// Toolbars and menus find a picture by its position in the strip: picture n starts at pixel 16 *
// n, so kResult at index 3 covers columns 48 to 63. Inserting a picture in the middle shifts all
// later ones and gives their buttons the wrong image, so new pictures belong at the end unless the
// button list changes with them. The strips refer to the pictures by address, so an edit to one
// shows in every strip that lists it.
void RegisterToolbarImages(ResourceRegistry& registry, HINSTANCE module) {
  // Eight pictures, which makes a strip 128 pixels wide.
  registry.Add(module, ResourceType::Bitmap, IDR_OBJECT_TOOLBAR,
               PixelArtStrip({&kWell, &kTrack, &kCurve, &kResult, &kCore, &kDepthBar, &kOther, &kViewPara}));
  // The first eight entries repeat the object toolbar in the same order, so indexes 0 to 7 mean
  // the same picture in both collections. Indexes 8 to 11 show the curve, result, core and depth
  // bar pictures a second time: index 8 looks like index 2, but it can be given to a different
  // menu item. Removing these repeats as duplicates would leave indexes 8 to 11 without a picture.
  registry.Add(module, ResourceType::Bitmap, IDR_BASIC_IMAGES,
               PixelArtStrip({&kWell, &kTrack, &kCurve, &kResult, &kCore, &kDepthBar, &kOther, &kViewPara, &kCurve,
                              &kResult, &kCore, &kDepthBar}));
  // Seven pictures for the seven commands of TableEditToolBar in TableEditorResources.cpp, in the
  // same order. The separators in that list have no counterpart here. The bitmap and the button
  // list are registered under one id and told apart by their resource type, so both registrations
  // are needed for a complete bar.
  registry.Add(module, ResourceType::Bitmap, IDR_TABLE_EDIT_TOOLBAR,
               PixelArtStrip({&kTableSave, &kCut, &kCopy, &kPaste, &kInsertRow, &kAddRow, &kDeleteRow}));
  // The first four pictures are shared with the table editor, so redrawing the save or clipboard
  // art changes both bars. The five corrections follow at indexes 4 to 8, with undo last, which
  // makes nine pictures and a strip 144 pixels wide.
  registry.Add(module, ResourceType::Bitmap, IDR_CURVE_EDIT_TOOLBAR,
               PixelArtStrip({&kTableSave, &kCut, &kCopy, &kPaste, &kBaseShift, &kCurveMove, &kCurvePlus,
                              &kCurveFilt, &kCurveUndo}));
}

// Nothing refers to this object by name, hence maybe_unused; its construction is what hands the
// function to the module. Deleting it as unused would leave the toolbars without these images.
[[maybe_unused]] const CModuleResourceContributor contributor(RegisterToolbarImages);
}  // namespace
