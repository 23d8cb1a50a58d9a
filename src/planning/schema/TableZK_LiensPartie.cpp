#include "planning/schema/TableZK_LiensPartie.h"

#include "Librairies/Conteneurs/Ensembles.h"
#include "planning/schema/TableZK_Ressource.h"

namespace korvo {

TXiLiensPartie_Base::TXiLiensPartie_Base(TXiRessource* AXiRessource) : XiRessource(AXiRessource) {}

TXiLiensPartie::~TXiLiensPartie() = default;

void TXiLiensPartie_Base::ApresConstruction() {
  TXiClientServeur<TypeLiensPartie>::ApresConstruction();
  IndexRessource1Ressource2 = CreerIndex({"NumeroRessource1", "NumeroRessource2"}, true);
  IndexRessource2Ressource1 = CreerIndex({"NumeroRessource2", "NumeroRessource1"}, false);
}

void TXiLiensPartie_Base::DeclarerReferencements() {
  TXiClientServeur<TypeLiensPartie>::DeclarerReferencements();
  DeclarerReference("NumeroRessource1", XiRessource, false);
  DeclarerReference("NumeroRessource2", XiRessource, false);
}

uint32_t TXiLiensPartie::Chercher(uint32_t ARessource1, uint32_t ARessource2) {
  TypeLiensPartie cle;
  cle.NumeroRessource1 = ARessource1;
  cle.NumeroRessource2 = ARessource2;
  return IndexRessource1Ressource2->ChercherPremier(cle);
}

uint32_t TXiLiensPartie::ChercherLien(uint32_t ARessource1, uint32_t ARessource2) {
  const uint32_t n = Chercher(ARessource1, ARessource2);
  return n ? n : Chercher(ARessource2, ARessource1);
}

std::vector<uint32_t> TXiLiensPartie::ChercherParNumeroRessource1(uint32_t ARessource) {
  TypeLiensPartie cle;
  cle.NumeroRessource1 = ARessource;
  return IndexRessource1Ressource2->ChercherNumeros(cle, 1).Items();
}

std::vector<uint32_t> TXiLiensPartie::RessourcesLiees(uint32_t ARessource) {
  TypeEnsembleCardinal ressources;
  for (uint32_t n : LiensDeRessource(ARessource)) {
    const TypeLiensPartie* l = Contenu(n);
    ressources.Add(l->NumeroRessource1 == ARessource ? l->NumeroRessource2 : l->NumeroRessource1);
  }
  return ressources.Items();
}

std::vector<uint32_t> TXiLiensPartie::LiensDeRessource(uint32_t ARessource) {
  TypeLiensPartie cle;
  cle.NumeroRessource1 = ARessource;
  cle.NumeroRessource2 = ARessource;
  TypeEnsembleCardinal liens;
  for (uint32_t n : IndexRessource1Ressource2->ChercherNumeros(cle, 1).Items()) liens.Add(n);
  for (uint32_t n : IndexRessource2Ressource1->ChercherNumeros(cle, 1).Items()) liens.Add(n);
  return liens.Items();
}

}  // namespace korvo
