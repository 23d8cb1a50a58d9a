#include "planning/schema/TableZK_AnnulationCours.h"

#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_MotifAnnulation.h"
#include "planning/schema/TableZK_Ponderation.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_Site.h"
#include "planning/schema/TableZK_TypologieCours.h"

namespace korvo {

TXiAnnulationCours_Base::TXiAnnulationCours_Base(TXiCopieUtilisateur* AXiCopieUtilisateur, TXiCours* AXiCours,
                                                 TXiMatiere* AXiMatiere, TXiMotifAnnulation* AXiMotifAnnulation,
                                                 TXiPonderation* AXiPonderation, TXiRessource* AXiRessource,
                                                 TXiSite* AXiSite, TXiTypologieCours* AXiTypologieCours)
    : XiCopieUtilisateur(AXiCopieUtilisateur),
      XiCours(AXiCours),
      XiMatiere(AXiMatiere),
      XiMotifAnnulation(AXiMotifAnnulation),
      XiPonderation(AXiPonderation),
      XiRessource(AXiRessource),
      XiSite(AXiSite),
      XiTypologieCours(AXiTypologieCours) {}

TXiAnnulationCours::~TXiAnnulationCours() = default;

void TXiAnnulationCours_Base::ApresConstruction() {
  TXiClientServeur<TypeAnnulationCours>::ApresConstruction();
  IndexModifiant = CreerIndex({"GenreModifiant", "Modifiant"}, false);
  IndexNumeroCours = CreerIndex({"NumeroCours"}, false);
  IndexNumeroMatiere = CreerIndex({"NumeroMatiere"}, false);
  IndexNumeroMotifAnnulation = CreerIndex({"NumeroMotifAnnulation"}, false);
  IndexNumeroPonderation = CreerIndex({"NumeroPonderation"}, false);
  IndexNumeroPonderationT2 = CreerIndex({"NumeroPonderationT2"}, false);
  IndexNumeroSite = CreerIndex({"NumeroSite"}, false);
  IndexNumeroTypologie = CreerIndex({"NumeroTypologie"}, false);
}

void TXiAnnulationCours_Base::DeclarerReferencements() {
  TXiClientServeur<TypeAnnulationCours>::DeclarerReferencements();
  DeclarerReference("NumeroCours", XiCours, true);
  DeclarerReference("NumeroMatiere", XiMatiere, false);
  DeclarerReference("NumeroMotifAnnulation", XiMotifAnnulation, true);
  DeclarerReference("NumeroPonderation", XiPonderation, false);
  DeclarerReference("NumeroPonderationT2", XiPonderation, false);
  DeclarerReference("NumeroSite", XiSite, true);
  DeclarerReference("NumeroTypologie", XiTypologieCours, false);
  DeclarerReferenceParGenre<TypeGenreModifiant>("Modifiant", "GenreModifiant", true);
}

std::vector<uint32_t> TXiAnnulationCours::ChercherParNumeroCours(uint32_t ACours) {
  TypeAnnulationCours cle;
  cle.NumeroCours = ACours;
  return IndexNumeroCours->ChercherNumeros(cle).Items();
}

std::vector<uint32_t> TXiAnnulationCours::ChercherParNumeroMotifAnnulation(uint32_t AMotif) {
  TypeAnnulationCours cle;
  cle.NumeroMotifAnnulation = AMotif;
  return IndexNumeroMotifAnnulation->ChercherNumeros(cle).Items();
}

}  // namespace korvo
