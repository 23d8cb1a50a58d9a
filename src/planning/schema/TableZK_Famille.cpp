#include "planning/schema/TableZK_Famille.h"

#include "Librairies/Conteneurs/Ensembles.h"
#include "planning/schema/ParametresZK_Configuration.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"

namespace korvo {

bool CFAActive(const TParametresConfiguration* AParametresConfiguration) {
  return AParametresConfiguration && AParametresConfiguration->GetCFAActive();
}

TXiFamille_Base::TXiFamille_Base(TParametresConfiguration* AParametresConfiguration,
                                 TXiCopieUtilisateur* AXiCopieUtilisateur)
    : ParametresConfiguration(AParametresConfiguration), XiCopieUtilisateur(AXiCopieUtilisateur) {}

void TXiFamille_Base::ApresConstruction() {
  TXiClientServeur<TypeFamille>::ApresConstruction();
  IndexNom = CreerIndex({"Nom"}, true);
  IndexProprietaire = CreerIndex({"Proprietaire"}, false);
}

void TXiFamille_Base::DeclarerReferencements() {
  TXiClientServeur<TypeFamille>::DeclarerReferencements();
  DeclarerReference("Proprietaire", XiCopieUtilisateur, true);
}

void TXiFamille::InitialiserArticle(TypeFamille& article) {
  TXiFamille_Base::InitialiserArticle(article);
  article.EstPublie = true;
  article.Proprietaire = korvo::NumeroCopieUtilisateurConnecte(XiCopieUtilisateur);
}

uint32_t TXiFamille::ChercherParNom(const std::string& ANom) {
  TypeFamille cle;
  cle.Nom = ANom;
  return IndexNom->ChercherPremier(cle);
}

std::vector<uint32_t> TXiFamille::ListeDeProprietaire(uint32_t AProprietaire) {
  TypeFamille cle;
  cle.Proprietaire = AProprietaire;
  return IndexProprietaire->ChercherNumeros(cle).Items();
}

std::vector<uint32_t> TXiFamille::EnsembleFamillesDeGenre(TypeGenreFamilles AGenre) const {
  TypeEnsembleCardinal r;
  for (uint32_t n : Numeros().Items())
    if (ContientGenreFamilles(Contenu(n)->Genres, AGenre)) r.Add(n);
  return r.Items();
}

int32_t TXiFamille::NombreFamillesDeGenre(TypeGenreFamilles AGenre) const {
  return static_cast<int32_t>(EnsembleFamillesDeGenre(AGenre).size());
}

uint32_t TXiFamille::FamilleDeRangDuGenre(int32_t ARang, TypeGenreFamilles AGenre) {
  if (ARang <= 0) return 0;
  int32_t rang = 0;
  for (uint32_t n : IndexNom->Numeros().Items()) {
    const TypeFamille* f = Contenu(n);
    if (!ContientGenreFamilles(f->Genres, AGenre)) continue;
    if (++rang == ARang) return f->Nom.empty() ? 0 : n;
  }
  return 0;
}

bool TXiFamille::EstProtegee(uint32_t ANumero) {
  return ANumero != 0 && CFAActive(ParametresConfiguration) && ANumero == NumeroFamilleCFA();
}

}  // namespace korvo
