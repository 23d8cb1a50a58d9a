// The table from which the build draws the program's images and cursors (generateur/GenerateurImages.cpp writes
// them as PNG into Qt's resource system): a name, a size and a few simple shapes each. Images are drawn in the
// colours of the images' colour set on magenta; cursors on a transparent ground. Later controls add their rows.
// No Qt header.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace korvo::tableimages {

// 0x00BBGGRR, as TColor.
enum : int32_t {
  kMagenta = 0x00FF00FF,
  kNoir = 0x00000000,
  kBlanc = 0x00FFFFFF,
  // The images' colour set (olive): light, clear, medium, dark, darkest.
  kOliveClair = 0x00D9FFFE,
  kOliveClaire = 0x008DD9D6,
  kOliveMoyen = 0x0066CCC9,
  kOliveFoncee = 0x001C8C89,
  kOliveSombre = 0x000A6663,
};

enum class TTypeForme : uint8_t { Rectangle, Ellipse, Trait, Triangle, Fleche, Pinceau };

struct TForme {
  TTypeForme Type;
  int16_t X, Y, L, H;
  int32_t Couleur;
};

// The resource folders, one per graphic class.
enum class TDossierImage : uint8_t { Bitmap, Png, Icone, Jpeg, Curseur };

struct TImageTable {
  TDossierImage Dossier;
  std::string_view Nom;
  int16_t Largeur, Hauteur;
  std::array<TForme, 4> Formes;
  uint8_t NombreFormes;
};

using F = TForme;
using T = TTypeForme;
using D = TDossierImage;

inline constexpr TImageTable kImages[] = {
    {D::Png, "i+Rouge", 16, 16, {{{T::Ellipse, 1, 1, 14, 14, 0x000000CC}, {T::Rectangle, 7, 4, 2, 8, kBlanc}}}, 2},
    {D::Png, "i+Vert", 16, 16, {{{T::Ellipse, 1, 1, 14, 14, 0x0000A000}, {T::Rectangle, 7, 4, 2, 8, kBlanc}}}, 2},
    {D::Png,
     "Daltonieni+Rouge",
     16,
     16,
     {{{T::Ellipse, 1, 1, 14, 14, 0x00CC6600}, {T::Rectangle, 7, 4, 2, 8, kBlanc}}},
     2},
    {D::Png,
     "Daltonieni+Vert",
     16,
     16,
     {{{T::Ellipse, 1, 1, 14, 14, 0x0000CCFF}, {T::Rectangle, 7, 4, 2, 8, kBlanc}}},
     2},
    {D::Png, "PinceauBleu", 16, 16, {{{T::Pinceau, 0, 0, 16, 16, 0x00CC3300}}}, 1},
    {D::Png, "PinceauRouge", 16, 16, {{{T::Pinceau, 0, 0, 16, 16, 0x000000CC}}}, 1},
    {D::Png, "PinceauVert", 16, 16, {{{T::Pinceau, 0, 0, 16, 16, 0x0000A000}}}, 1},
    {D::Png,
     "EtatEnEchec",
     16,
     16,
     {{{T::Ellipse, 1, 1, 14, 14, kOliveSombre}, {T::Trait, 4, 4, 8, 8, kBlanc}, {T::Trait, 4, 12, 8, -8, kBlanc}}},
     3},
    {D::Png,
     "CoursPerso",
     16,
     16,
     {{{T::Rectangle, 1, 2, 14, 12, kOliveFoncee},
       {T::Rectangle, 3, 4, 10, 8, kOliveClaire},
       {T::Ellipse, 6, 5, 4, 4, kOliveSombre}}},
     3},
    {D::Png,
     "AbsProfMotifAdministratif",
     16,
     16,
     {{{T::Rectangle, 2, 1, 12, 14, kOliveClair},
       {T::Rectangle, 4, 4, 8, 1, kOliveSombre},
       {T::Rectangle, 4, 7, 8, 1, kOliveSombre},
       {T::Rectangle, 4, 10, 5, 1, kOliveSombre}}},
     4},
    {D::Png,
     "DiagFicheCoursVoeu",
     16,
     16,
     {{{T::Rectangle, 1, 1, 14, 14, kOliveMoyen}, {T::Triangle, 3, 3, 10, 10, kOliveSombre}}},
     2},
    // The recolouring's test picture: every shade of the images' set.
    {D::Bitmap,
     "EssaiNuancesOlive",
     48,
     24,
     {{{T::Rectangle, 0, 0, 24, 24, kOliveClaire},
       {T::Ellipse, 4, 4, 16, 16, kOliveSombre},
       {T::Rectangle, 24, 0, 24, 12, kOliveMoyen},
       {T::Rectangle, 24, 12, 24, 12, kOliveFoncee}}},
     4},
    {D::Jpeg, "EssaiJpeg", 8, 8, {{{T::Rectangle, 0, 0, 8, 8, kOliveMoyen}}}, 1},
    // The skin's pictures (CreerSkinData), in the images' colour set.
    {D::Bitmap,
     "BoutonNormal",
     24,
     22,
     {{{T::Rectangle, 0, 0, 24, 22, kOliveFoncee}, {T::Rectangle, 1, 1, 22, 20, kOliveClair}}},
     2},
    {D::Bitmap,
     "BoutonSurvole",
     24,
     22,
     {{{T::Rectangle, 0, 0, 24, 22, kOliveFoncee}, {T::Rectangle, 1, 1, 22, 20, kOliveClaire}}},
     2},
    {D::Bitmap,
     "BoutonEnfonce",
     24,
     22,
     {{{T::Rectangle, 0, 0, 24, 22, kOliveSombre}, {T::Rectangle, 1, 1, 22, 20, kOliveMoyen}}},
     2},
    {D::Bitmap,
     "BoutonInactif",
     24,
     22,
     {{{T::Rectangle, 0, 0, 24, 22, kOliveClaire}, {T::Rectangle, 1, 1, 22, 20, kOliveClair}}},
     2},
    {D::Bitmap,
     "JaugeFond",
     32,
     12,
     {{{T::Rectangle, 0, 0, 32, 12, kOliveFoncee}, {T::Rectangle, 1, 1, 30, 10, kOliveClair}}},
     2},
    {D::Bitmap,
     "JaugeBarre",
     32,
     12,
     {{{T::Rectangle, 0, 0, 32, 12, kOliveMoyen}, {T::Rectangle, 0, 0, 32, 5, kOliveClaire}}},
     2},
    {D::Bitmap,
     "DefilementFond",
     16,
     32,
     {{{T::Rectangle, 0, 0, 16, 32, kOliveClair}, {T::Rectangle, 7, 0, 2, 32, kOliveClaire}}},
     2},
    {D::Bitmap,
     "DefilementCurseur",
     16,
     24,
     {{{T::Rectangle, 0, 0, 16, 24, kOliveFoncee}, {T::Rectangle, 1, 1, 14, 22, kOliveMoyen}}},
     2},
    {D::Bitmap,
     "DefilementHaut",
     16,
     16,
     {{{T::Rectangle, 0, 0, 16, 16, kOliveClaire}, {T::Triangle, 3, 5, 10, 6, kOliveSombre}}},
     2},
    {D::Bitmap,
     "DefilementBas",
     16,
     16,
     {{{T::Rectangle, 0, 0, 16, 16, kOliveClaire}, {T::Triangle, 3, 11, 10, -6, kOliveSombre}}},
     2},
    {D::Bitmap,
     "ZonePage",
     32,
     32,
     {{{T::Rectangle, 0, 0, 32, 32, kOliveFoncee}, {T::Rectangle, 1, 1, 30, 30, kOliveClair}}},
     2},
    {D::Bitmap, "Puce", 8, 8, {{{T::Ellipse, 1, 1, 6, 6, kOliveFoncee}}}, 1},
    // The caps-lock warning's icon: an orange triangle with an exclamation mark.
    {D::Png,
     "AttentionPetit",
     16,
     16,
     {{{T::Triangle, 0, 1, 15, 14, 0x0000A0FF}, {T::Rectangle, 7, 5, 2, 5, kNoir}, {T::Rectangle, 7, 11, 2, 2, kNoir}}},
     3},
    {D::Icone, "EssaiIcone", 16, 16, {{{T::Ellipse, 0, 0, 16, 16, kOliveFoncee}}}, 1},
};

// The mouse cursors, by number: 32 x 32, hot spot at the arrow's tip (0, 0) or the brush's tip (2, 29).
struct TCurseurTable {
  int Numero;
  std::string_view Nom;
  // The brush's colour; 0 for an arrow cursor.
  int32_t Pinceau;
};

inline constexpr TCurseurTable kCurseurs[] = {
    {1, "CurseurDoubleClic", 0},
    {2, "CurseurClicDroit", 0},
    {3, "CurseurFlecheAvecPoigneeVersLeBas", 0},
    {4, "CurseurFlecheAvecPoigneeVersLeHaut", 0},
    {5, "CurseurFlecheAvecPoigneeDoubleVerticale", 0},
    {6, "CurseurFlecheAvecPoigneeVersLaDroite", 0},
    {7, "CurseurFlecheAvecPoigneeVersLaGauche", 0},
    {8, "CurseurFlecheAvecPoigneeDoubleHorizontale", 0},
    {9, "CurDeplacerFichier", 0},
    {10, "CurRangerFichier", 0},
    {11, "CurDetruireFichier", 0},
    {12, "CurseurAbsence", 0},
    {13, "CurseurRetard", 0},
    {14, "CurseurEclusion", 0},
    {15, "CurseurSensInterdit", 0},
    {16, "CurseurPinceau", kOliveFoncee},
    {17, "CurseurPinceauBleu", 0x00CC0000},
    {18, "CurseurPinceauMagenta", 0x00CC00CC},
    {19, "CurseurPinceauViolet", 0x00B00070},
    {20, "CurseurPinceauBleuClair", 0x00FFCC66},
    {21, "CurseurPinceauOrange", 0x000080FF},
    {22, "CurseurPinceauRouge", 0x000000CC},
    {23, "CurseurPinceauVert", 0x0000A000},
    {24, "CurseurCliclong", 0},
    {25, "CurseurMainOuverte", 0},
    {26, "CurseurCreationCours", 0},
    {27, "CurseurInfirmerie", 0},
    {28, "CurseurClic", 0},
    {29, "CurseurPinceauGris", 0x00808080},
    {30, "CurseurAssistantActive", 0},
    {31, "CurseurPeriodeCloturee", 0},
    {32, "CurseurPinceauBlanc", 0x00F8F8F8},
    {33, "CurseurCtrl+Clic", 0},
    {34, "CurseurInclureDans", 0},
    {35, "CurseurDeplacerIci", 0},
    {36, "CurseurCalcul2", 0},
    {37, "CurseurDevoirCloture", 0},
};

}  // namespace korvo::tableimages
