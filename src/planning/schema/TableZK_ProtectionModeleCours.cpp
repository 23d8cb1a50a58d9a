#include "planning/schema/TableZK_ProtectionModeleCours.h"

#include "planning/schema/TableZK_CopieGroupeUtilisateur.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_ModeleCours.h"

namespace korvo {

TXiProtectionModeleCours_Base::TXiProtectionModeleCours_Base(TXiCopieGroupeUtilisateur* AXiCopieGroupeUtilisateur,
                                                             TXiCopieUtilisateur* AXiCopieUtilisateur,
                                                             TXiModeleCours* AXiModeleCours)
    : XiCopieGroupeUtilisateur(AXiCopieGroupeUtilisateur),
      XiCopieUtilisateur(AXiCopieUtilisateur),
      XiModeleCours(AXiModeleCours) {}

TXiProtectionModeleCours::~TXiProtectionModeleCours() = default;

void TXiProtectionModeleCours_Base::ApresConstruction() {
  TXiClientServeur<TypeProtectionModeleCours>::ApresConstruction();
  IndexModeleAdministre = CreerIndex({"NumeroModeleCours", "Administre"}, true);
  IndexGenreNumeroAdministre = CreerIndex({"Administre.Genre", "Administre.NumeroAdministre"}, false);
  IndexNumeroModeleCours = CreerIndex({"NumeroModeleCours"}, false);
  IndexAdministre = CreerIndex({"Administre"}, false);
}

void TXiProtectionModeleCours_Base::DeclarerReferencements() {
  TXiClientServeur<TypeProtectionModeleCours>::DeclarerReferencements();
  DeclarerReference("NumeroModeleCours", XiModeleCours, false);
  DeclarerReferenceParGenre<TypeGenreAdministre>("Administre.NumeroAdministre", "Administre.Genre", false);
}

uint32_t TXiProtectionModeleCours::Chercher(uint32_t AModele, const TypeAdministre& AAdministre) {
  TypeProtectionModeleCours cle;
  cle.NumeroModeleCours = AModele;
  cle.Administre = AAdministre;
  return IndexModeleAdministre->ChercherPremier(cle);
}

std::vector<uint32_t> TXiProtectionModeleCours::ChercherNumeros(uint32_t AModele) {
  TypeProtectionModeleCours cle;
  cle.NumeroModeleCours = AModele;
  return IndexNumeroModeleCours->ChercherNumeros(cle).Items();
}

}  // namespace korvo
