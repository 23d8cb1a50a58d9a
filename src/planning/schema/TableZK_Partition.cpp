#include "planning/schema/TableZK_Partition.h"

#include "planning/schema/TableZK_Ressource.h"

namespace korvo {

TXiPartition_Base::TXiPartition_Base(TXiRessource* AXiRessource) : XiRessource(AXiRessource) {}

TXiPartition::~TXiPartition() = default;

void TXiPartition_Base::ApresConstruction() {
  TXiClientServeur<TypePartition>::ApresConstruction();
  IndexClasseNom = CreerIndex({"NumeroClasse", "Nom"}, true);
}

void TXiPartition_Base::DeclarerReferencements() {
  TXiClientServeur<TypePartition>::DeclarerReferencements();
  DeclarerReference("NumeroClasse", XiRessource, false);
}

uint32_t TXiPartition::ChercherParClasseEtNom(uint32_t AClasse, const std::string& ANom) {
  TypePartition cle;
  cle.NumeroClasse = AClasse;
  cle.Nom = ANom;
  return IndexClasseNom->ChercherPremier(cle);
}

std::vector<uint32_t> TXiPartition::ChercherParNumeroClasse(uint32_t AClasse) {
  TypePartition cle;
  cle.NumeroClasse = AClasse;
  return IndexClasseNom->ChercherNumeros(cle, 1).Items();
}

std::string TXiPartition::GetNom(uint32_t ANumero) const {
  const TypePartition* p = Contenu(ANumero);
  if (!p) return {};
  return p->Nom.empty() ? LireChaine(Chaines_ZK_RS_Options1) : p->Nom;
}

void TXiPartition::ListePartitionsDeClasseParGenre(uint32_t AClasse, TypeGenreRessource AGenre,
                                                   std::vector<uint32_t>& AListe) {
  AListe.clear();
  if (AGenre != TypeGenreRessource::Option && AGenre != TypeGenreRessource::TD) return;
  for (uint32_t n : ChercherParNumeroClasse(AClasse))
    if (Contenu(n)->Nom.empty() == (AGenre == TypeGenreRessource::Option)) AListe.push_back(n);
}

}  // namespace korvo
