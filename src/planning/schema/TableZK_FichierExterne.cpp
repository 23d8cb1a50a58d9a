#include "planning/schema/TableZK_FichierExterne.h"

namespace korvo {

TXiFichierExterne::TXiFichierExterne() = default;

TXiFichierExterne::~TXiFichierExterne() = default;

void TXiFichierExterne_Base::ApresConstruction() {
  TXiClientServeur<TypeFichierExterne>::ApresConstruction();
  IndexGenreChemin = CreerIndex({"Genre", "CheminRelatif"}, true);
}

uint32_t TXiFichierExterne::ChercherParGenreEtChemin(uint32_t AGenre, const std::string& ACheminRelatif) {
  TypeFichierExterne cle;
  cle.Genre = AGenre;
  cle.CheminRelatif = ACheminRelatif;
  return IndexGenreChemin->ChercherPremier(cle);
}

std::string TXiFichierExterne::GetNomFichier(uint32_t ANumero) const {
  const TypeFichierExterne* f = Contenu(ANumero);
  if (!f) return {};
  const size_t separateur = f->CheminRelatif.find_last_of("\\/");
  return separateur == std::string::npos ? f->CheminRelatif : f->CheminRelatif.substr(separateur + 1);
}

}  // namespace korvo
