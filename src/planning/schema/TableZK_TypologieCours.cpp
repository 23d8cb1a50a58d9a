#include "planning/schema/TableZK_TypologieCours.h"

#include "planning/schema/ParametresZK_Temps.h"
#include "serialisation/Valeurs/I_Disponibilites.h"

namespace korvo {

TXiTypologieCours_Base::TXiTypologieCours_Base(TParametresTemps* AParametresTemps)
    : ParametresTemps(AParametresTemps) {}

TXiTypologieCours::~TXiTypologieCours() = default;

void TXiTypologieCours_Base::ApresConstruction() {
  TXiClientServeur<TypeTypologieCours>::ApresConstruction();
  IndexNom = CreerIndex({"Nom"}, true);
}

void TXiTypologieCours::InitialiserArticle(TypeTypologieCours& article) {
  TXiTypologieCours_Base::InitialiserArticle(article);
  article.Couleur = CouleurParDefaut();
  article.Duree = ParametresTemps ? ParametresTemps->PlacesParHeure() : 0;
  article.AppelObligatoire = aotcNonRenseignee;
}

bool TXiTypologieCours::EstAucune(uint32_t ANumero) const {
  const TypeTypologieCours* t = Contenu(ANumero);
  return t && t->Nom == "Aucun";
}

int32_t TXiTypologieCours::DureeParDefaut() const {
  const TypeTypologieCours* t = Contenu(NumeroTypologieParDefaut);
  return t ? t->Duree : 0;
}

std::vector<uint32_t> TXiTypologieCours::ListeSansDefaut() {
  std::vector<uint32_t> r;
  for (uint32_t n : IndexNom->Numeros().Items())
    if (n != NumeroTypologieParDefaut) r.push_back(n);
  return r;
}

uint32_t TXiTypologieCours::ChercherParNom(const std::string& ANom) {
  TypeTypologieCours cle;
  cle.Nom = ANom;
  return IndexNom->ChercherPremier(cle);
}

void TXiTypologieCours::Vider() {
  TXiTypologieCours_Base::Vider();
  FProteges.Clear();
  NumeroTypologieParDefaut = 0;  // it names nothing any more
}

void NomGenreDisponibilite(uint8_t AGenre, std::string& ATexte) {
  if (AGenre == GRVoeu) ATexte = "GRVoeu";
  if (AGenre == GRDisponibilite) ATexte = "GRDisponibilite";
}

}  // namespace korvo
