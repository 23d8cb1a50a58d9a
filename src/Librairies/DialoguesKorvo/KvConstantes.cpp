#include "Librairies/DialoguesKorvo/KvConstantes.h"

#include <array>

#include "Librairies/LibrairiesKorvo/Exceptions.h"

namespace korvo {

namespace {

TJeuxCouleurs J(TColor light, TColor legere, TColor legere2, TColor claire, TColor moyen1, TColor moyen2, TColor foncee,
                TColor sombre) {
  return TJeuxCouleurs{light, legere, legere2, claire, moyen1, moyen2, foncee, sombre, {}};
}

}  // namespace

const TJeuxCouleurs& JeuCouleurs(int numero) {
  static const std::array<TJeuxCouleurs, kNombreJeuxCouleurs> jeux = {
      J(0x00F5F5F5, 0x00F0F0F0, 0x00E5E5E5, 0x00C7C7C7, 0x00B3B3B3, 0x00999999, 0x00737373, 0x004D4D4D),
      J(0x00FFF0F1, 0x00F3E7E8, 0x00F2DADC, 0x00D6C3C5, 0x00BBABAD, 0x00A49395, 0x00826B6D, 0x00604F51),
      J(0x00F2F4FF, 0x00E5E9FF, 0x00CED3F2, 0x00B8BDE5, 0x008D96D9, 0x00606BBF, 0x00364199, 0x001D2773),
      J(0x00E5FFFE, 0x00D9FFFE, 0x00C2F2F1, 0x008DD9D6, 0x0066CCC9, 0x003EB3AF, 0x001C8C89, 0x000A6663),
      J(0x00F2F9FF, 0x00E5F3FF, 0x00CCE7FF, 0x008CC6FF, 0x0066B2FF, 0x003D97F2, 0x001369BF, 0x00004C99),
      J(0x00FFF4F2, 0x00FFE9E5, 0x00FADDD9, 0x00F2BDB6, 0x00F29D91, 0x00CC7B70, 0x00B35447, 0x008C362A),
      J(0x00F5FFF2, 0x00EBFFE5, 0x00D5F2CE, 0x00C1E5B8, 0x00A5D998, 0x007ABF69, 0x0050993D, 0x00327322),
      J(0x00FFFCF2, 0x00FFF9E5, 0x00F2EACE, 0x00E5DAAC, 0x00D9C782, 0x00BFAA56, 0x0099842E, 0x00736017),
      J(0x00FFF2FA, 0x00FFE5F5, 0x00F9D8EC, 0x00E5B8D4, 0x00E5A1CB, 0x00CC70A9, 0x00B3508D, 0x0080265D),
      J(0x00F2F8FF, 0x00E5F1FF, 0x00CEDFF2, 0x00A1BDE5, 0x007FA4D7, 0x005682BF, 0x002E5B99, 0x00173D73),
      J(0x00E5F7FF, 0x00DAEBF3, 0x00C3DBE5, 0x008FBACC, 0x0071AEC8, 0x004B8AA6, 0x001C617E, 0x00014664),
      J(0x00F2FFFB, 0x00E7F3EF, 0x00CFE5DF, 0x00AAD1C6, 0x008CCCB8, 0x0063A692, 0x00367D68, 0x0011644B),
      J(0x00F9F2FF, 0x00F4E6FF, 0x00E0CEF2, 0x00D7B2FB, 0x00C893FB, 0x00AB63F1, 0x00852CDE, 0x006600CC),
      J(0x00FFF2FF, 0x00FFE6FF, 0x00EFCDEF, 0x00DFA1DE, 0x00D683D5, 0x00BF60BE, 0x00A41FA1, 0x00870285),
      J(0x00FFF6F2, 0x00FDEBE4, 0x00FCD5C6, 0x00FCB89E, 0x00FEA380, 0x00FB7743, 0x00FC4B05, 0x00993B00),
      J(0x00EDF5FF, 0x00E5F1FF, 0x00C8DEFC, 0x00A1C7FB, 0x0080B6FE, 0x004392FD, 0x000266EE, 0x000044CC),
      J(0x00E5FFE5, 0x00D9FFD9, 0x00C8EFC8, 0x008CD88C, 0x006DD06D, 0x0036A836, 0x00177317, 0x00015901),
      J(0x00F2F2FF, 0x00E6E6FF, 0x00DADAF2, 0x00AAAAF2, 0x009999FA, 0x005555E7, 0x002525CC, 0x00080899),
      J(0x00EEFBFA, 0x00E7F3F2, 0x00D7EEED, 0x00B2D7D6, 0x0099CAC8, 0x007CB5B3, 0x00619896, 0x00517E7C),
      J(0x00FFF7E5, 0x00F3EBDA, 0x00F2E7CE, 0x00E3CFA3, 0x00E2C17A, 0x00E3B44F, 0x00B18525, 0x00B07902),
      J(0x00FFF2E6, 0x00F3E3D6, 0x00F3D8C2, 0x00E6C1A1, 0x00E6A873, 0x00D4853F, 0x00D37320, 0x00D46300),
  };
  if (numero < 0 || numero >= kNombreJeuxCouleurs) ErreurEtendue();
  return jeux[static_cast<size_t>(numero)];
}

namespace {

struct TNomJeu {
  int Numero;
  const TChaineRessource* Nom;
};

constexpr std::array<TNomJeu, kNombreJeuxCouleurs> kNomsJeux = {{
    {0, &KvConstantes_RS_Souris},   {2, &KvConstantes_RS_Tomette},    {3, &KvConstantes_RS_Olive},
    {4, &KvConstantes_RS_Caramel},  {6, &KvConstantes_RS_Menthe},     {7, &KvConstantes_RS_Givre},
    {8, &KvConstantes_RS_Violette}, {9, &KvConstantes_RS_Chocolat},   {10, &KvConstantes_RS_Noisette},
    {11, &KvConstantes_RS_Amande},  {12, &KvConstantes_RS_Bonbon},    {13, &KvConstantes_RS_Mauve},
    {14, &KvConstantes_RS_Bleuet},  {15, &KvConstantes_RS_Mandarine}, {16, &KvConstantes_RS_Prairie},
    {17, &KvConstantes_RS_Fraise},  {5, &KvConstantes_RS_Iris},       {18, &KvConstantes_RS_Chamois},
    {1, &KvConstantes_RS_Ardoise},  {19, &KvConstantes_RS_Banquise},  {20, &KvConstantes_RS_Azur},
}};

TJeuxCouleurs Nomme(int position) {
  TJeuxCouleurs jeu = JeuCouleurs(kNomsJeux[static_cast<size_t>(position)].Numero);
  jeu.Nom = LireChaine(*kNomsJeux[static_cast<size_t>(position)].Nom);
  return jeu;
}

}  // namespace

std::array<TJeuxCouleurs, kNombreJeuxCouleurs> JeuxCouleursNommes() {
  std::array<TJeuxCouleurs, kNombreJeuxCouleurs> jeux;
  for (int i = 0; i < kNombreJeuxCouleurs; ++i) jeux[static_cast<size_t>(i)] = Nomme(i);
  return jeux;
}

TJeuxCouleurs JeuCouleursSouris() { return Nomme(0); }
TJeuxCouleurs JeuCouleursOlive() { return Nomme(2); }
TJeuxCouleurs JeuCouleursViolette() { return Nomme(6); }

}  // namespace korvo
