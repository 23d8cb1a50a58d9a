#include "planning/schema/TableZK_ProtectionRessource.h"

#include "planning/schema/TableZK_CopieGroupeUtilisateur.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Ressource.h"

namespace korvo {

TXiProtectionRessource_Base::TXiProtectionRessource_Base(TXiCopieGroupeUtilisateur* AXiCopieGroupeUtilisateur,
                                                         TXiCopieUtilisateur* AXiCopieUtilisateur,
                                                         TXiRessource* AXiRessource)
    : XiCopieGroupeUtilisateur(AXiCopieGroupeUtilisateur),
      XiCopieUtilisateur(AXiCopieUtilisateur),
      XiRessource(AXiRessource) {}

TXiProtectionRessource::~TXiProtectionRessource() = default;

void TXiProtectionRessource_Base::ApresConstruction() {
  TXiClientServeur<TypeProtectionRessource>::ApresConstruction();
  IndexRessourceAdministre = CreerIndex({"GenreRessource", "NumeroRessource", "Administre"}, true);
  IndexGenreNumeroAdministre = CreerIndex({"Administre.Genre", "Administre.NumeroAdministre"}, false);
  IndexNumeroRessource = CreerIndex({"NumeroRessource"}, false);
  IndexGenreNumeroRessource = CreerIndex({"GenreRessource", "NumeroRessource"}, false);
  IndexAdministre = CreerIndex({"Administre"}, false);
}

void TXiProtectionRessource_Base::DeclarerReferencements() {
  TXiClientServeur<TypeProtectionRessource>::DeclarerReferencements();
  DeclarerReference("NumeroRessource", XiRessource, false);
}

std::vector<uint32_t> TXiProtectionRessource::ListeDeAdministre(const TypeAdministre& AAdministre) {
  TypeProtectionRessource cle;
  cle.Administre = AAdministre;
  return IndexAdministre->ChercherNumeros(cle).Items();
}

}  // namespace korvo
