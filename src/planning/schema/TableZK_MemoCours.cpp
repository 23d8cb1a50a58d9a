#include "planning/schema/TableZK_MemoCours.h"

#include <vector>

namespace korvo {

TXiMemoCours::TXiMemoCours() = default;

TXiMemoCours::~TXiMemoCours() = default;

std::string FormaterMemo(const std::string& ATexte, int32_t AMode, bool& ACoupe, int32_t ALigne,
                         const std::string& ASeparateur) {
  ACoupe = false;
  switch (AMode) {
    case 1: {
      std::string texte = ATexte;
      for (const char* saut : {"\n\r", "\r\n", "\n", "\r"}) {
        const std::string s(saut);
        std::string resultat;
        size_t debut = 0;
        for (size_t p; (p = texte.find(s, debut)) != std::string::npos; debut = p + s.size())
          resultat += texte.substr(debut, p - debut) + ASeparateur;
        texte = resultat + texte.substr(debut);
      }
      return texte;
    }
    case 2: {
      const size_t p = ATexte.find_first_of("\r\n");
      if (p == std::string::npos) return ATexte;
      ACoupe = true;
      return ATexte.substr(0, p);
    }
    case 3: {
      if (ALigne < 0) return ATexte;
      std::vector<std::string> lignes;
      size_t debut = 0;
      while (true) {
        const size_t p = ATexte.find_first_of("\r\n", debut);
        lignes.push_back(ATexte.substr(debut, p == std::string::npos ? std::string::npos : p - debut));
        if (p == std::string::npos) break;
        // A CR LF or LF CR pair ends one line.
        debut = p + 1;
        if (debut < ATexte.size() && (ATexte[debut] == '\r' || ATexte[debut] == '\n') && ATexte[debut] != ATexte[p])
          ++debut;
      }
      return static_cast<size_t>(ALigne) < lignes.size() ? lignes[static_cast<size_t>(ALigne)] : ATexte;
    }
    default:
      return ATexte;
  }
}

int32_t NombreLignesTexte(const std::string& ATexte) {
  int32_t lignes = 0;
  size_t debut = 0;
  while (debut < ATexte.size()) {
    ++lignes;
    const size_t p = ATexte.find_first_of("\r\n", debut);
    if (p == std::string::npos) break;
    debut = p + 1;
    if (debut < ATexte.size() && (ATexte[debut] == '\r' || ATexte[debut] == '\n') && ATexte[debut] != ATexte[p])
      ++debut;
  }
  return lignes;
}

std::string TXiMemoCours::GetTexteFormate(uint32_t ANumero, int32_t AMode, bool& ACoupe, int32_t ALigne,
                                          const std::string& ASeparateur) const {
  ACoupe = false;
  const TypeMemoCours* m = Contenu(ANumero);
  return m ? FormaterMemo(m->Texte, AMode, ACoupe, ALigne, ASeparateur) : std::string();
}

}  // namespace korvo
