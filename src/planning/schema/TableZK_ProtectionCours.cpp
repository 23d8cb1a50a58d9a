#include "planning/schema/TableZK_ProtectionCours.h"

#include "planning/schema/TableZK_CopieGroupeUtilisateur.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Cours.h"

namespace korvo {

TXiProtectionCours_Base::TXiProtectionCours_Base(TXiCopieGroupeUtilisateur* AXiCopieGroupeUtilisateur,
                                                 TXiCopieUtilisateur* AXiCopieUtilisateur, TXiCours* AXiCours)
    : XiCopieGroupeUtilisateur(AXiCopieGroupeUtilisateur), XiCopieUtilisateur(AXiCopieUtilisateur), XiCours(AXiCours) {}

TXiProtectionCours::~TXiProtectionCours() = default;

void TXiProtectionCours_Base::ApresConstruction() {
  TXiClientServeur<TypeProtectionCours>::ApresConstruction();
  IndexCoursAdministre = CreerIndex({"NumeroCours", "Administre"}, true);
  IndexGenreNumeroAdministre = CreerIndex({"Administre.Genre", "Administre.NumeroAdministre"}, false);
  IndexNumeroCours = CreerIndex({"NumeroCours"}, false);
  IndexAdministre = CreerIndex({"Administre"}, false);
  IndexCoursGenre = CreerIndex({"NumeroCours", "Administre.Genre"}, false);
}

void TXiProtectionCours_Base::DeclarerReferencements() {
  TXiClientServeur<TypeProtectionCours>::DeclarerReferencements();
  DeclarerReference("NumeroCours", XiCours, false);
  DeclarerReferenceParGenre<TypeGenreAdministre>("Administre.NumeroAdministre", "Administre.Genre", false);
}

std::vector<uint32_t> TXiProtectionCours::ChercherParNumeroCours(uint32_t ACours) {
  TypeProtectionCours cle;
  cle.NumeroCours = ACours;
  return IndexCoursGenre->ChercherNumeros(cle, 1).Items();
}

std::vector<uint32_t> TXiProtectionCours::ChercherParAdministre(const TypeAdministre& AAdministre) {
  TypeProtectionCours cle;
  cle.Administre = AAdministre;
  return IndexAdministre->ChercherNumeros(cle, 1).Items();
}

std::vector<uint32_t> TXiProtectionCours::ChercherParNumeroCoursEtGenre(uint32_t ACours, TypeGenreAdministre AGenre) {
  TypeProtectionCours cle;
  cle.NumeroCours = ACours;
  cle.Administre.Genre = AGenre;
  return IndexCoursGenre->ChercherNumeros(cle, 2).Items();
}

std::vector<uint32_t> TXiProtectionCours::AdministresDeCours(uint32_t ACours, TypeGenreAdministre AGenre) {
  std::vector<uint32_t> r;
  for (uint32_t n : ChercherParNumeroCoursEtGenre(ACours, AGenre)) r.push_back(Contenu(n)->Administre.NumeroAdministre);
  return r;
}

std::vector<uint32_t> TXiProtectionCours::UtilisateursDeCours(uint32_t ACours) {
  return AdministresDeCours(ACours, User);
}
std::vector<uint32_t> TXiProtectionCours::GroupesDeCours(uint32_t ACours) { return AdministresDeCours(ACours, Grp); }

}  // namespace korvo
