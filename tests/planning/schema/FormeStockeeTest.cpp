// A planning base written as its stored form would be (each table's articles field by field, each parameter block
// in its element form) and read into a fresh base compares equal: numbers, identifiers, fields, parameters.
#include <gtest/gtest.h>

#include <array>
#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "BaseZKEssai.h"
#include "bases/SerialisationEnregistrement.h"
#include "planning/schema/ParametresZK_Configuration.h"
#include "planning/schema/ParametresZK_ImportSQL.h"
#include "planning/schema/ParametresZK_IndispoParDefaut.h"
#include "planning/schema/ParametresZK_LibelleHeure.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableCP_Imports.h"
#include "planning/schema/TableZK_AbsenceEleve.h"
#include "planning/schema/TableZK_AnnulationCours.h"
#include "planning/schema/TableZK_Appel.h"
#include "planning/schema/TableZK_ApportCursus.h"
#include "planning/schema/TableZK_Appreciation.h"
#include "planning/schema/TableZK_Authentifiant.h"
#include "planning/schema/TableZK_Calendrier.h"
#include "planning/schema/TableZK_CalendrierNotation.h"
#include "planning/schema/TableZK_Civilite.h"
#include "planning/schema/TableZK_CopieGroupeUtilisateur.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_CoutHoraire.h"
#include "planning/schema/TableZK_Cursus.h"
#include "planning/schema/TableZK_DemandeReservation.h"
#include "planning/schema/TableZK_Devoir.h"
#include "planning/schema/TableZK_DisponibiliteCours.h"
#include "planning/schema/TableZK_DisponibiliteRessource.h"
#include "planning/schema/TableZK_Documents.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_Entete.h"
#include "planning/schema/TableZK_Entreprises.h"
#include "planning/schema/TableZK_Etablissements.h"
#include "planning/schema/TableZK_Famille.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/schema/TableZK_JourFerie.h"
#include "planning/schema/TableZK_LettreEnvoyee.h"
#include "planning/schema/TableZK_LettreType.h"
#include "planning/schema/TableZK_LibelleMatiereCursus.h"
#include "planning/schema/TableZK_LiensPartie.h"
#include "planning/schema/TableZK_Lieu.h"
#include "planning/schema/TableZK_MailType.h"
#include "planning/schema/TableZK_MaquetteBulletin.h"
#include "planning/schema/TableZK_MaquetteReleve.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_MatiereCursus.h"
#include "planning/schema/TableZK_MemoCours.h"
#include "planning/schema/TableZK_ModaliteAdmission.h"
#include "planning/schema/TableZK_ModeleCours.h"
#include "planning/schema/TableZK_Module.h"
#include "planning/schema/TableZK_ModuleNotation.h"
#include "planning/schema/TableZK_MotifAbsence.h"
#include "planning/schema/TableZK_MotifAnnulation.h"
#include "planning/schema/TableZK_NoteDEleve.h"
#include "planning/schema/TableZK_Partition.h"
#include "planning/schema/TableZK_Pays.h"
#include "planning/schema/TableZK_Periode.h"
#include "planning/schema/TableZK_PeriodeNotation.h"
#include "planning/schema/TableZK_PersonnalisationCursus.h"
#include "planning/schema/TableZK_Personnel.h"
#include "planning/schema/TableZK_Ponderation.h"
#include "planning/schema/TableZK_Programme.h"
#include "planning/schema/TableZK_ProgrammeContenu.h"
#include "planning/schema/TableZK_ProtectionCours.h"
#include "planning/schema/TableZK_ProtectionModeleCours.h"
#include "planning/schema/TableZK_ProtectionRessource.h"
#include "planning/schema/TableZK_Province.h"
#include "planning/schema/TableZK_PublicationSurInternet.h"
#include "planning/schema/TableZK_QuotitesProfesseur.h"
#include "planning/schema/TableZK_RegroupementCours.h"
#include "planning/schema/TableZK_RelationAnnulationCoursRessource.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_RelationCoursCursus.h"
#include "planning/schema/TableZK_RelationCoutProfesseur.h"
#include "planning/schema/TableZK_RelationCursusModule.h"
#include "planning/schema/TableZK_RelationDevoirRessourcePeriodeNotation.h"
#include "planning/schema/TableZK_RelationEleveServiceNotation.h"
#include "planning/schema/TableZK_RelationFamille.h"
#include "planning/schema/TableZK_RelationLogisticienSalle.h"
#include "planning/schema/TableZK_RelationMatieres.h"
#include "planning/schema/TableZK_RelationModeleCoursFamille.h"
#include "planning/schema/TableZK_RelationParenteCours.h"
#include "planning/schema/TableZK_RelationPeriodeNotationModuleNotation.h"
#include "planning/schema/TableZK_RelationPeriodeNotationServiceNotation.h"
#include "planning/schema/TableZK_RelationProfesseurDiplome.h"
#include "planning/schema/TableZK_RelationProgrammeRessource.h"
#include "planning/schema/TableZK_RelationRessourceEleve.h"
#include "planning/schema/TableZK_RelationRessourceMatiere.h"
#include "planning/schema/TableZK_RelationRessourcePartition.h"
#include "planning/schema/TableZK_RelationRessourcePeriodeNotation.h"
#include "planning/schema/TableZK_RelationRessourceServiceNotation.h"
#include "planning/schema/TableZK_RelationRessources.h"
#include "planning/schema/TableZK_RelationServiceNotationModuleNotation.h"
#include "planning/schema/TableZK_RelationServicesNotation.h"
#include "planning/schema/TableZK_RelationsDemandeReservation.h"
#include "planning/schema/TableZK_Responsables.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_RessourceCursus.h"
#include "planning/schema/TableZK_SMSEnvoye.h"
#include "planning/schema/TableZK_SMSType.h"
#include "planning/schema/TableZK_ServiceNotation.h"
#include "planning/schema/TableZK_Signature.h"
#include "planning/schema/TableZK_Site.h"
#include "planning/schema/TableZK_Sorelo.h"
#include "planning/schema/TableZK_SousFamille.h"
#include "planning/schema/TableZK_Stages.h"
#include "planning/schema/TableZK_StatutProfesseur.h"
#include "planning/schema/TableZK_TrajetSite.h"
#include "planning/schema/TableZK_TypologieCours.h"
#include "serialisation/BinaryFormatter.h"
#include "serialisation/FormatSerialisation.h"

namespace korvo::tests {
namespace {

template <class T>
struct EstTableau : std::false_type {};
template <class E, size_t N>
struct EstTableau<std::array<E, N>> : std::true_type {};
template <class T>
struct EstVecteur : std::false_type {};
template <class E>
struct EstVecteur<std::vector<E>> : std::true_type {};

// A distinct value in every field (n counts the fields filled).
template <class V>
void Remplir(V& v, int32_t& n) {
  ++n;
  if constexpr (std::is_same_v<V, bool>) {
    v = true;
  } else if constexpr (std::is_enum_v<V>) {
    v = static_cast<V>(1);
  } else if constexpr (std::is_integral_v<V>) {
    v = static_cast<V>(n);
  } else if constexpr (std::is_floating_point_v<V>) {
    v = n + 0.25;
  } else if constexpr (std::is_same_v<V, std::string>) {
    v = "é" + std::to_string(n);
  } else if constexpr (std::is_same_v<V, TDateTime>) {
    v = EncoderDate(2024, 9, 2) + n;
  } else if constexpr (std::is_same_v<V, TypeDomaine>) {
    v = TypeDomaine::Intervalle(n % 50 + 1, n % 50 + 3);
  } else if constexpr (std::is_same_v<V, TypeLoginChiffre>) {
    v.Affecter("login" + std::to_string(n));
  } else if constexpr (EstVecteur<V>::value) {
    v.resize(3);
    for (auto& e : v) Remplir(e, n);
  } else if constexpr (EstTableau<V>::value) {
    for (auto& e : v) Remplir(e, n);
  } else {
    boost::mp11::mp_for_each<boost::describe::describe_members<V, boost::describe::mod_public>>(
        [&](auto d) { Remplir(v.*d.pointer, n); });
  }
}

// Calls f(table of a, same table of b) for each table.
template <class F>
void PourChaqueTable(TBaseXiZK& a, TBaseXiZK& b, F&& f) {
  f(a.XiCivilite, b.XiCivilite);
  f(a.XiCopieUtilisateur, b.XiCopieUtilisateur);
  f(a.XiCalendrier, b.XiCalendrier);
  f(a.XiCoutHoraire, b.XiCoutHoraire);
  f(a.XiEntete, b.XiEntete);
  f(a.XiFichierExterne, b.XiFichierExterne);
  f(a.XiSorelo, b.XiSorelo);
  f(a.XiMatiere, b.XiMatiere);
  f(a.XiMemoCours, b.XiMemoCours);
  f(a.XiModaliteAdmission, b.XiModaliteAdmission);
  f(a.XiPays, b.XiPays);
  f(a.XiLieu, b.XiLieu);
  f(a.XiPonderation, b.XiPonderation);
  f(a.XiProvince, b.XiProvince);
  f(a.XiEleve, b.XiEleve);
  f(a.XiRegroupementCours, b.XiRegroupementCours);
  f(a.XiSignature, b.XiSignature);
  f(a.XiMaquetteBulletin, b.XiMaquetteBulletin);
  f(a.XiMaquetteReleve, b.XiMaquetteReleve);
  f(a.XiSite, b.XiSite);
  f(a.XiLettreType, b.XiLettreType);
  f(a.XiSMSType, b.XiSMSType);
  f(a.XiMotifAbsence, b.XiMotifAbsence);
  f(a.XiAbsenceEleve, b.XiAbsenceEleve);
  f(a.XiCopieGroupeUtilisateur, b.XiCopieGroupeUtilisateur);
  f(a.XiJourFerie, b.XiJourFerie);
  f(a.XiMotifAnnulation, b.XiMotifAnnulation);
  f(a.XiPeriode, b.XiPeriode);
  f(a.XiPersonnel, b.XiPersonnel);
  f(a.XiStatutProfesseur, b.XiStatutProfesseur);
  f(a.XiRessource, b.XiRessource);
  f(a.XiAuthentifiant, b.XiAuthentifiant);
  f(a.XiDisponibiliteRessource, b.XiDisponibiliteRessource);
  f(a.XiLiensPartie, b.XiLiensPartie);
  f(a.XiProtectionRessource, b.XiProtectionRessource);
  f(a.XiQuotitesProfesseur, b.XiQuotitesProfesseur);
  f(a.XiRelationCoutProfesseur, b.XiRelationCoutProfesseur);
  f(a.XiRelationLogisticienSalle, b.XiRelationLogisticienSalle);
  f(a.XiRelationProfesseurDiplome, b.XiRelationProfesseurDiplome);
  f(a.XiRelationRessourceEleve, b.XiRelationRessourceEleve);
  f(a.XiRelationRessourceMatiere, b.XiRelationRessourceMatiere);
  f(a.XiRelationRessources, b.XiRelationRessources);
  f(a.XiTrajetSite, b.XiTrajetSite);
  f(a.XiTypologieCours, b.XiTypologieCours);
  f(a.XiCours, b.XiCours);
  f(a.XiRelationParenteCours, b.XiRelationParenteCours);
  f(a.XiAnnulationCours, b.XiAnnulationCours);
  f(a.XiDisponibiliteCours, b.XiDisponibiliteCours);
  f(a.XiModeleCours, b.XiModeleCours);
  f(a.XiProtectionCours, b.XiProtectionCours);
  f(a.XiProtectionModeleCours, b.XiProtectionModeleCours);
  f(a.XiRelationAnnulationCoursRessource, b.XiRelationAnnulationCoursRessource);
  f(a.XiRelationCours, b.XiRelationCours);
  f(a.XiRelationCoursCursus, b.XiRelationCoursCursus);
  f(a.XiRelationModeleCoursFamille, b.XiRelationModeleCoursFamille);
  f(a.XiFamille, b.XiFamille);
  f(a.XiSousFamille, b.XiSousFamille);
  f(a.XiRelationFamille, b.XiRelationFamille);
  f(a.XiPartition, b.XiPartition);
  f(a.XiRelationRessourcePartition, b.XiRelationRessourcePartition);
  f(a.XiAppel, b.XiAppel);
  f(a.XiAppreciation, b.XiAppreciation);
  f(a.XiApportCursus, b.XiApportCursus);
  f(a.XiCalendrierNotation, b.XiCalendrierNotation);
  f(a.XiCursus, b.XiCursus);
  f(a.XiDevoir, b.XiDevoir);
  f(a.XiLibelleMatiereCursus, b.XiLibelleMatiereCursus);
  f(a.XiMatiereCursus, b.XiMatiereCursus);
  f(a.XiModule, b.XiModule);
  f(a.XiModuleNotation, b.XiModuleNotation);
  f(a.XiNoteDEleve, b.XiNoteDEleve);
  f(a.XiPeriodeNotation, b.XiPeriodeNotation);
  f(a.XiPersonnalisationCursus, b.XiPersonnalisationCursus);
  f(a.XiProgramme, b.XiProgramme);
  f(a.XiProgrammeContenu, b.XiProgrammeContenu);
  f(a.XiRelationCursusModule, b.XiRelationCursusModule);
  f(a.XiRelationDevoirRessourcePeriodeNotation, b.XiRelationDevoirRessourcePeriodeNotation);
  f(a.XiRelationEleveServiceNotation, b.XiRelationEleveServiceNotation);
  f(a.XiRelationMatieres, b.XiRelationMatieres);
  f(a.XiRelationPeriodeNotationModuleNotation, b.XiRelationPeriodeNotationModuleNotation);
  f(a.XiRelationPeriodeNotationServiceNotation, b.XiRelationPeriodeNotationServiceNotation);
  f(a.XiRelationProgrammeRessource, b.XiRelationProgrammeRessource);
  f(a.XiRelationRessourcePeriodeNotation, b.XiRelationRessourcePeriodeNotation);
  f(a.XiRelationRessourceServiceNotation, b.XiRelationRessourceServiceNotation);
  f(a.XiRelationServiceNotationModuleNotation, b.XiRelationServiceNotationModuleNotation);
  f(a.XiRelationServicesNotation, b.XiRelationServicesNotation);
  f(a.XiRessourceCursus, b.XiRessourceCursus);
  f(a.XiServiceNotation, b.XiServiceNotation);
  f(a.XiActiviteEntreprise, b.XiActiviteEntreprise);
  f(a.XiAvantageEnNature, b.XiAvantageEnNature);
  f(a.XiFonctionDansEntreprise, b.XiFonctionDansEntreprise);
  f(a.XiFormatImpression, b.XiFormatImpression);
  f(a.XiGenreEtablissement, b.XiGenreEtablissement);
  f(a.XiEtablissement, b.XiEtablissement);
  f(a.XiLienParente, b.XiLienParente);
  f(a.XiMailType, b.XiMailType);
  f(a.XiModificationTraduction, b.XiModificationTraduction);
  f(a.XiPanneauLumineux, b.XiPanneauLumineux);
  f(a.XiInfoAfficheePanneauLumineux, b.XiInfoAfficheePanneauLumineux);
  f(a.XiProfession, b.XiProfession);
  f(a.XiEntreprise, b.XiEntreprise);
  f(a.XiMaitreDeStage, b.XiMaitreDeStage);
  f(a.XiPublicationSurInternet, b.XiPublicationSurInternet);
  f(a.XiRapportDImport, b.XiRapportDImport);
  f(a.XiSituation, b.XiSituation);
  f(a.XiResponsable, b.XiResponsable);
  f(a.XiRelationEleveResponsable, b.XiRelationEleveResponsable);
  f(a.XiSourceImportAuto, b.XiSourceImportAuto);
  f(a.XiDocumentJoint, b.XiDocumentJoint);
  f(a.XiLettreEnvoyee, b.XiLettreEnvoyee);
  f(a.XiRelationDocumentJoint, b.XiRelationDocumentJoint);
  f(a.XiRelationPanneauLumineuxRessource, b.XiRelationPanneauLumineuxRessource);
  f(a.XiSMSEnvoye, b.XiSMSEnvoye);
  f(a.XiStage, b.XiStage);
  f(a.XiDatesDeStage, b.XiDatesDeStage);
  f(a.XiDocumentDeStage, b.XiDocumentDeStage);
  f(a.XiRelationStageAvantageEnNature, b.XiRelationStageAvantageEnNature);
  f(a.XiDemandeReservation, b.XiDemandeReservation);
  f(a.XiDemandeReservationHistoriqueCours, b.XiDemandeReservationHistoriqueCours);
  f(a.XiRelationDemandeReservationDestinataire, b.XiRelationDemandeReservationDestinataire);
  f(a.XiRelationDemandeReservationHistoriqueCoursRessource, b.XiRelationDemandeReservationHistoriqueCoursRessource);
  f(a.XiRelationDemandeReservationRelationCours, b.XiRelationDemandeReservationRelationCours);
  f(a.XiRelationDemandeReservationSalleInitiale, b.XiRelationDemandeReservationSalleInitiale);
  f(a.XiRelationDemandeReservationSousFamille, b.XiRelationDemandeReservationSousFamille);
}

template <class X>
using RecordDe = decltype(typename X::TArticle{}.Contenu);

// A table: its last identifier, its article count, then each article in number order, field by field.
template <class X>
void EcrireTable(X* table, TBinaryFormatter& f) {
  f.EcrireCardinal(table->DernierIdent());
  f.EcrireCardinal(table->Nombre());
  for (TypeParcoursXi<RecordDe<X>> p = table->ParcourirTout(); p.ParcoursSuivant();) {
    RecordDe<X> r = p.Article->Contenu;
    PlanEnregistrement<RecordDe<X>>().Executer(mSerialise, &r, &f);
  }
}

template <class X>
void LireTable(X* table, TBinaryFormatter& f) {
  uint32_t dernier = 0, nombre = 0;
  f.LireCardinal(dernier);
  f.LireCardinal(nombre);
  for (uint32_t i = 0; i < nombre; ++i) {
    RecordDe<X> r{};
    PlanEnregistrement<RecordDe<X>>().Executer(mDeserialise, &r, &f);
    ASSERT_NE(table->CreerArticleLocal(r), 0u);
  }
  table->SetDernierIdent(dernier);
}

// The element form of a parameter block, as bytes.
std::vector<uint8_t> FormeParametres(TParametresBase* p) {
  TMemoryStream flux;
  {
    TBinaryFormatter f(&TEncodage::UTF8(), false, &flux);
    p->SerialiserElements(&f, TFSElements::Format());
  }
  return flux.Bytes();
}

TEST(FormeStockee, UneBaseAllerRetour) {
  TBaseZKEssai source, copie;
  // Three articles per table, every field filled with its own value, the identifiers 40 to 42.
  int32_t n = 0;
  PourChaqueTable(*source.Base, *copie.Base, [&](auto* table, auto*) {
    for (uint32_t j = 0; j < 3; ++j) {
      RecordDe<std::remove_pointer_t<decltype(table)>> r;
      Remplir(r, n);
      r.Ident = 40 + j;
      ASSERT_NE(table->CreerArticleLocal(r), 0u) << table->NomTable();
    }
    table->SetDernierIdent(42);
  });
  source->ParametresConfiguration->SetNomEtablissementSPR("Lycée Voltaire");
  source->ParametresTemps->SetJoursOuvres(0x3E);
  source->ParametresTemps->SetDomaineVerrouillage(TypeDomaine::Intervalle(2, 9));
  source->ParametresIndispoParDefaut->SetVoeuParDefautProfesseur({3, 4});
  source->ParametresLibelleHeure->SetHoraire(H_Debut, 7, "11h45");
  source->ParametresImportSQL->SetNomFormat(tiaCours, "Cours.xml");

  TMemoryStream flux;
  {
    TBinaryFormatter f(&TEncodage::UTF8(), false, &flux);
    PourChaqueTable(*source.Base, *copie.Base, [&](auto* table, auto*) { EcrireTable(table, f); });
    for (int32_t i = 0; i < source->NombreParametres(); ++i)
      source->GetParametresBaseFromIndex(i)->SerialiserElements(&f, TFSElements::Format());
  }
  flux.SetPosition(0);
  {
    TBinaryFormatter f(&TEncodage::UTF8(), false, &flux);
    PourChaqueTable(*source.Base, *copie.Base, [&](auto*, auto* table) { LireTable(table, f); });
    for (int32_t i = 0; i < copie->NombreParametres(); ++i)
      copie->GetParametresBaseFromIndex(i)->DeserialiserElements(&f, TFSElements::Format());
  }
  EXPECT_EQ(flux.GetPosition(), flux.GetSize());

  PourChaqueTable(*source.Base, *copie.Base, [&](auto* de, auto* vers) {
    SCOPED_TRACE(de->NomTable());
    EXPECT_EQ(vers->DernierIdent(), 42u);
    ASSERT_EQ(vers->Numeros().Items(), de->Numeros().Items());
    for (uint32_t numero : de->Numeros().Items()) {
      EXPECT_EQ(vers->IdentDeNumero(numero), de->IdentDeNumero(numero));
      EXPECT_TRUE(*vers->Contenu(numero) == *de->Contenu(numero)) << numero;
    }
    EXPECT_EQ(vers->NumeroDIdent(41), de->NumeroDIdent(41));
  });
  // A login read back deciphers and is found again through the login index.
  for (uint32_t numero : copie->XiAuthentifiant->Numeros().Items()) {
    const TypeAuthentifiant* lu = copie->XiAuthentifiant->Contenu(numero);
    EXPECT_EQ(lu->Login.ValeurEnClair().rfind("login", 0), 0u) << lu->Login.ValeurEnClair();
    EXPECT_EQ(copie->XiAuthentifiant->ChercherParLogin(TypeLoginChiffre::De(lu->Login.ValeurEnClair()),
                                                       lu->GenreAuthentifiant, lu->GenreConnexion),
              numero);
  }
  for (int32_t i = 0; i < source->NombreParametres(); ++i) {
    SCOPED_TRACE(source->GetParametresBaseFromIndex(i)->NomClasse());
    EXPECT_EQ(FormeParametres(copie->GetParametresBaseFromIndex(i)),
              FormeParametres(source->GetParametresBaseFromIndex(i)));
  }
  EXPECT_EQ(copie->ParametresTemps->NombrePlacesSemaine(), 100);
  EXPECT_EQ(copie->ParametresImportSQL->GetNomFormat(tiaCours), "Cours.xml");
  EXPECT_EQ(copie->ParametresLibelleHeure->GetHoraire(H_Debut, 7), "11h45");
}

}  // namespace
}  // namespace korvo::tests
