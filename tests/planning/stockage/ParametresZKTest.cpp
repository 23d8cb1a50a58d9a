// The "PARAM" section of a planning base: the order of the blocks written today, the bodies of older versions read
// block by block (thresholds, resets, skipped bytes, older byte forms), the refusal of a later base, the blocks'
// own conversions (labels, durations, backup frequencies, default places during a grid change), the round trip.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/InformationApplication.h"
#include "PlanningEssai.h"
#include "bases/moteur/ExceptionsNetBase.h"
#include "planning/schema/ParametresZK_Configuration.h"
#include "planning/schema/ParametresZK_DemiPension.h"
#include "planning/schema/ParametresZK_ImportSQL.h"
#include "planning/schema/ParametresZK_IndispoParDefaut.h"
#include "planning/schema/ParametresZK_LibelleHeure.h"
#include "planning/schema/ParametresZK_LibelleSequence.h"
#include "planning/schema/ParametresZK_ModificationTraduction.h"
#include "planning/schema/ParametresZK_Notation.h"
#include "planning/schema/ParametresZK_Proprietes.h"
#include "planning/schema/ParametresZK_Sauvegarde.h"
#include "planning/schema/ParametresZK_SauvegardeMonoposte.h"
#include "planning/schema/ParametresZK_Site.h"
#include "planning/schema/ParametresZK_StatutProfesseur.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Documents.h"
#include "planning/schema/TableZK_Entete.h"
#include "planning/stockage/GestionConversionGrilleHoraire.h"
#include "planning/stockage/I_ServiceEntete.h"
#include "planning/stockage/NetFichierParametresZK.h"
#include "planning/stockage/NetParametresZK.h"
#include "serialisation/BinaryFormatter.h"
#include "serialisation/FormatSerialisation.h"

namespace korvo::tests {
namespace {

TNetFichierParametresZK* Fichier(TPlanningEssai& p) {
  return static_cast<TNetFichierParametresZK*>(p.Net.GetFichier());
}

std::vector<uint8_t> CorpsEcrit(TPlanningEssai& p) {
  TBinaryFormatter f(&TEncodage::UTF8(), true, nullptr);
  Fichier(p)->EcrireCorps(&f);
  return static_cast<TMemoryStream*>(f.GetFlux())->Bytes();
}

// Reads a body as a base of `version` would; the whole body must be consumed.
void LireCorps(TPlanningEssai& p, const TypeVersion& version, const std::vector<uint8_t>& corps) {
  p.Net.SetVersionLue(version);
  auto* flux = Creer<TMemoryStream>().release();
  flux->WriteBuffer(corps.data(), static_cast<int64_t>(corps.size()));
  flux->Seek(0, TOrigineFlux::Debut);
  TBinaryFormatter f(&TEncodage::UTF8(), true, flux);
  Fichier(p)->LireCorps(&f);
  EXPECT_EQ(flux->GetPosition(), static_cast<int64_t>(corps.size())) << version.EnChaine();
}

std::vector<uint8_t> OctetsTexte(std::string_view t) {
  std::vector<uint8_t> o(4);
  const uint32_t n = static_cast<uint32_t>(t.size());
  std::memcpy(o.data(), &n, 4);
  o.insert(o.end(), t.begin(), t.end());
  return o;
}

// Where `motif` occurs from `depuis`, npos when not.
size_t Chercher(const std::vector<uint8_t>& o, const std::vector<uint8_t>& motif, size_t depuis) {
  auto it = std::search(o.begin() + static_cast<std::ptrdiff_t>(std::min(depuis, o.size())), o.end(), motif.begin(),
                        motif.end());
  return it == o.end() ? std::string::npos : static_cast<size_t>(it - o.begin());
}

std::string MessageDe(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(pas d'exception)";
}

// A registered application information of a version, removed at the end.
struct TApplicationEssai {
  explicit TApplicationEssai(const TypeVersion& version)
      : Information(CreerRef<TInformationApplication>(version, "Zekora")) {
    TSingletonDictionnaireExtensions::AjouterExtension(IInformationApplication::IID,
                                                       static_cast<IInformationApplication*>(Information.get()));
  }
  ~TApplicationEssai() { TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID); }
  TRef<TInformationApplication> Information;
};

TEST(ParametresZK, CorpsEcritDansLOrdre) {
  TPlanningEssai p;
  const std::vector<uint8_t> corps = CorpsEcrit(p);
  size_t position = 0;
  for (const char* nom : {"TPS", "DP", "LIBH", "LIBS", "SIT", "STPR", "CFG", "PRMARCHV", "PRMSAUV", "PRMSAUVMONO",
                          "PRMEXPICAL", "PRMEXPTAVIRON", "PRMEXPSQL", "PRMEXPTXT", "PRMIMPTXT", "PRMIMPSQL"}) {
    const size_t trouve = Chercher(corps, OctetsTexte(nom), position);
    ASSERT_NE(trouve, std::string::npos) << nom;
    position = trouve + 4 + std::strlen(nom);
  }
  const std::vector<uint8_t> canary = {0xAB, 0xCD, 0xEF, 0xFF};
  const size_t canari = Chercher(corps, canary, position);
  ASSERT_NE(canari, std::string::npos);
  EXPECT_EQ(Chercher(corps, OctetsTexte("ModifTraduction"), position), canari + 4);
  position = canari + 4;
  for (const char* nom : {"ModifTraduction", "INDISPO", "PROPRIETES", "Notation"}) {
    const size_t trouve = Chercher(corps, OctetsTexte(nom), position);
    ASSERT_NE(trouve, std::string::npos) << nom;
    position = trouve + 4 + std::strlen(nom);
  }
  // The body ends with the grading scale.
  EXPECT_EQ(corps.size(), position + 4);
}

// The time block holds no week set of the year: whatever week set the base held or was written with, it reads the
// whole year (weeks 1 to 52), the week set of an initial grid.
TEST(ParametresZK, SemainesDeLAnneeDeduitesALaLecture) {
  TPlanningEssai a;
  a.Xi->ParametresTemps->SetDomaine(TypeDomaine::Intervalle(1, 30));
  const std::vector<uint8_t> corps = CorpsEcrit(a);
  TPlanningEssai b;
  b.Xi->ParametresTemps->SetDomaine(TypeDomaine::Intervalle(5, 6));
  LireCorps(b, VersionZK({11, 0, 5, 0}), corps);
  EXPECT_EQ(b.Xi->ParametresTemps->GetDomaine(), TypeDomaine::Intervalle(1, 52));
  EXPECT_EQ(b.Xi->ParametresTemps->GetDomaine(), TPlanningEssai().Xi->ParametresTemps->GetDomaine());
}

// Every block changed, written, read into a new base, written again: the same records, the same bytes.
TEST(ParametresZK, AllerRetourDesBlocs) {
  TPlanningEssai a;
  TBaseXiZK& x = *a.Xi;
  x.ParametresTemps->SetClotureAutomatique(true);
  x.ParametresTemps->SetDomaineVerrouillage(TypeDomaine::Intervalle(2, 4));
  x.ParametresLibelleHeure->SetHoraire(H_Debut, 3, "09h30");
  x.ParametresLibelleHeure->SetVisibleImpressionPlanning(H_Fin, 3, true);
  x.ParametresLibelleSequence->SetHoraire(2, "S3");
  x.ParametresSite->SetGenreActivation(SurPauses);
  x.ParametresSite->SetPositionPause(gpsPause2, 7);
  x.ParametresSite->SetMaxChangements(grsEleve, 3);
  x.ParametresStatutProfesseur->SetT3MinParDefaut(90);
  x.ParametresStatutProfesseur->SetMaxHSA(240);
  x.ParametresIndispoParDefaut->SetVoeuParDefautClasse({4, 5, 9});
  x.ParametresModificationTraduction->SetAvecRemplacement(true);
  x.ParametresNotation->SetBaremeNotation(10);
  x.ParametresProprietes->SetVersionHebergee(true);
  x.ParametresProprietes->SetVerificationBaseNecessaire(true);
  x.ParametresSauvegarde->SetFrequenceSauvegarde(6);
  x.ParametresImportSQL->Reinitialiser();
  const std::vector<uint8_t> premier = CorpsEcrit(a);

  TPlanningEssai b;
  LireCorps(b, VersionZK({11, 0, 5, 0}), premier);
  TBaseXiZK& y = *b.Xi;
  EXPECT_EQ(y.ParametresTemps->Valeurs(), x.ParametresTemps->Valeurs());
  EXPECT_EQ(y.ParametresLibelleHeure->Valeurs(), x.ParametresLibelleHeure->Valeurs());
  EXPECT_EQ(y.ParametresLibelleSequence->Valeurs(), x.ParametresLibelleSequence->Valeurs());
  EXPECT_EQ(y.ParametresSite->Valeurs(), x.ParametresSite->Valeurs());
  EXPECT_EQ(y.ParametresStatutProfesseur->Valeurs(), x.ParametresStatutProfesseur->Valeurs());
  EXPECT_EQ(y.ParametresIndispoParDefaut->Valeurs(), x.ParametresIndispoParDefaut->Valeurs());
  EXPECT_EQ(y.ParametresModificationTraduction->Valeurs(), x.ParametresModificationTraduction->Valeurs());
  EXPECT_EQ(y.ParametresNotation->Valeurs(), x.ParametresNotation->Valeurs());
  EXPECT_EQ(y.ParametresProprietes->Valeurs(), x.ParametresProprietes->Valeurs());
  EXPECT_EQ(y.ParametresSauvegarde->Valeurs(), x.ParametresSauvegarde->Valeurs());
  EXPECT_EQ(y.ParametresDemiPension->Valeurs(), x.ParametresDemiPension->Valeurs());
  EXPECT_EQ(y.ParametresConfiguration->Valeurs(), x.ParametresConfiguration->Valeurs());
  EXPECT_EQ(CorpsEcrit(b), premier);
  // The read changed the records without recording a single command.
  EXPECT_FALSE(b.Net.EstDansEtat(ENB_SansCommandes0));
}

// Bodies of older versions, each read whole; what a version does not carry is reset or kept.
TEST(ParametresZK, CorpsDesVersionsAnterieures) {
  TParametresFixture f;
  f.StatutProfesseur = {100, 10, 150, 4, 200, 300, 50, 75};
  f.CodeSauvegarde = 6;
  f.CodeSauvegardeMonoposte = 3;
  f.RepertoireSauvegarde = "  /sauv  ";
  f.Indispo = {{{1, 2}, {3}, {}, {7}}};
  f.Traductions = {{"Classe", "Division"}};
  f.LibellesDebut = {{0, " 8h00"}, {1, "09h00"}};
  f.Sequences = {{0, "M1"}};
  f.TextesEntete = {"Lycée", "Rue", "Ville", "", ""};
  f.PolicesEntete = {"Arial", "Times", "Courier", "", ""};
  f.BaremeNotation = 10;
  f.AvecRemplacement = true;

  {  // 11.0.0: everything but the SQL import, whose parameters are reset; durations in minutes.
    TPlanningEssai p, neuve;
    const auto genre = static_cast<TypeImportAsciiAutomatique>(0);
    p.Xi->ParametresImportSQL->SetIntervalle(genre, p.Xi->ParametresImportSQL->GetIntervalle(genre) + 7);
    LireCorps(p, VersionZK({11, 0, 0, 0}), CorpsParametresFixture(VersionZK({11, 0, 0, 0}), f));
    EXPECT_EQ(p.Xi->ParametresImportSQL->Valeurs(), neuve.Xi->ParametresImportSQL->Valeurs());
    EXPECT_EQ(p.Xi->ParametresStatutProfesseur->GetT3MinParDefaut(), 150);
    EXPECT_EQ(p.Xi->ParametresLibelleSequence->GetHoraire(0), "M1");
    EXPECT_EQ(p.Xi->ParametresNotation->GetBaremeNotation(), 10);
    EXPECT_FALSE(p.Net.EnteteEtablissement().has_value());
    EXPECT_TRUE(Fichier(p) != nullptr);
  }
  {  // 10.0.0: "ETAB" read (not converted), "INDISPO" and "PROPRIETES" read, sequence labels reset, hundredths.
    TPlanningEssai p;
    p.Xi->ParametresLibelleSequence->SetHoraire(0, "X");
    p.Xi->ParametresNotation->SetBaremeNotation(30);
    LireCorps(p, VersionZK({10, 0, 0, 0}), CorpsParametresFixture(VersionZK({10, 0, 0, 0}), f));
    ASSERT_TRUE(p.Net.EnteteEtablissement().has_value());
    EXPECT_EQ(p.Net.EnteteEtablissement()->Texte[0], "Lycée");
    EXPECT_EQ(p.Xi->ParametresIndispoParDefaut->Valeurs().IndispoParDefautProfesseur, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(p.Xi->ParametresLibelleSequence->GetHoraire(0), "1");
    EXPECT_EQ(p.Xi->ParametresNotation->GetBaremeNotation(), 30);  // not carried: kept
    EXPECT_EQ(p.Xi->ParametresStatutProfesseur->Valeurs(),
              (TypeParametresStatutProfesseur{60, 10, 90, 4, 120, 180, 30, 45}));
    EXPECT_EQ(p.Xi->ParametresSauvegarde->GetFrequenceSauvegarde(), 4);
    EXPECT_EQ(p.Xi->ParametresSauvegarde->GetRepertoireSauvegarde(), "/sauv");
    EXPECT_EQ(p.Xi->ParametresSauvegardeMonoposte->GetFrequenceSauvegarde(), 4);
    EXPECT_EQ(p.Xi->ParametresSauvegarde->GetDateDerniereSauvegarde(), TDateTime());
    EXPECT_TRUE(p.Xi->ParametresProprietes->GetVerificationBaseNecessaire());
    EXPECT_TRUE(p.Xi->ParametresModificationTraduction->GetAvecRemplacement());
    auto* traduction = static_cast<TNetParametresModificationTraduction*>(p.Net.NetParametres("ModifTraduction"));
    EXPECT_EQ(traduction->TraductionsLues(), f.Traductions);
    EXPECT_EQ(p.Xi->ParametresLibelleHeure->GetHoraire(H_Debut, 0), "08h00");
    EXPECT_EQ(p.Xi->ParametresLibelleHeure->GetHoraire(H_Fin, 0), "00h00");
    EXPECT_TRUE(p.Xi->ParametresLibelleHeure->GetVisibleEcranPlanning(H_Debut, 1));
    EXPECT_FALSE(p.Xi->ParametresLibelleHeure->GetVisibleImpressionPlanning(H_Debut, 1));
  }
  {  // 8.5.0: also 20 bytes and a canary; no "ModifTraduction" nor "INDISPO"; 16-byte labels whose planning
     // Booleans copy the first two.
    TPlanningEssai p;
    p.Xi->ParametresIndispoParDefaut->SetIndispoParDefautClasse({12});
    p.Xi->ParametresModificationTraduction->SetAvecRemplacement(false);
    TParametresFixture g = f;
    g.Visibilites = {false, true, true, true};
    LireCorps(p, VersionZK({8, 5, 0, 0}), CorpsParametresFixture(VersionZK({8, 5, 0, 0}), g));
    EXPECT_EQ(p.Xi->ParametresIndispoParDefaut->Valeurs().IndispoParDefautClasse, (std::vector<int32_t>{12}));
    EXPECT_FALSE(p.Xi->ParametresModificationTraduction->GetAvecRemplacement());
    EXPECT_FALSE(p.Xi->ParametresLibelleHeure->GetVisibleEcranPlanning(H_Debut, 1));
    EXPECT_TRUE(p.Xi->ParametresLibelleHeure->GetVisibleImpressionPlanning(H_Debut, 1));
    EXPECT_EQ(p.Xi->ParametresLibelleHeure->GetHoraire(H_Debut, 1), "09h00");
    ASSERT_TRUE(p.Net.EnteteEtablissement().has_value());
    EXPECT_EQ(p.Net.EnteteEtablissement()->Police[1], "Times");
  }
}

TEST(ParametresZK, NomDeplaceOuCanariFauxArreteLaLecture) {
  TParametresFixture f;
  f.NomsRemplaces = {{"DP", "CFG"}};
  TPlanningEssai p;
  EXPECT_EQ(MessageDe([&] {
              LireCorps(p, VersionZK({11, 0, 4, 0}), CorpsParametresFixture(VersionZK({11, 0, 4, 0}), f));
            }),
            "Nom de paramètres de base incorrect (décalage ?)");
  std::vector<uint8_t> corps = CorpsParametresFixture(VersionZK({11, 0, 4, 0}));
  const std::vector<uint8_t> canary = {0xAB, 0xCD, 0xEF, 0xFF};
  corps[Chercher(corps, canary, 0)] = 0xAC;
  EXPECT_EQ(MessageDe([&] { LireCorps(p, VersionZK({11, 0, 4, 0}), corps); }), "Canary non vérifié (décalage ?)");
}

TEST(ParametresZK, BaseUlterieureRefusee) {
  TApplicationEssai application(VersionZK({11, 0, 4, 0}));
  TPlanningEssai p;
  p.Xi->ParametresNotation->SetBaremeNotation(5);
  TParametresFixture f;
  f.BaremeNotation = 12;
  try {
    LireCorps(p, VersionZK({11, 0, 5, 0}), CorpsParametresFixture(VersionZK({11, 0, 5, 0}), f));
    ADD_FAILURE() << "une base 11.0.5 lue par 11.0.4";
  } catch (const EExceptionAbandonLectureVersionUlterieure& e) {
    EXPECT_EQ(e.VersionLue(), VersionZK({11, 0, 5, 0}));
    EXPECT_TRUE(e.Drapeau());
    EXPECT_FALSE(e.SiteWeb().empty());
  }
  EXPECT_EQ(p.Xi->ParametresNotation->GetBaremeNotation(), 5);  // nothing read
  LireCorps(p, VersionZK({11, 0, 4, 7}), CorpsParametresFixture(VersionZK({11, 0, 4, 7}), f));
  EXPECT_EQ(p.Xi->ParametresNotation->GetBaremeNotation(), 12);
}

TEST(ParametresZK, LibellesHoraires) {
  struct Cas {
    std::string stocke;
    std::string lu;
  };
  for (const Cas& c : std::vector<Cas>{{"", "00h00"}, {" 8h00", "08h00"}, {"10h15 ", "10h15"}, {"9h", "9h"}}) {
    TBinaryFormatter f(&TEncodage::UTF8(), true, nullptr);
    TypeLibelleHeure l;
    l.Libelle = TChaineCourte<6>(c.stocke);
    EcrireLibelleHeureNet(&f, l);
    auto* flux = static_cast<TMemoryStream*>(f.GetFlux());
    EXPECT_EQ(flux->GetSize(), 18);
    flux->Seek(0, TOrigineFlux::Debut);
    EXPECT_EQ(LireLibelleHeureNet(&f, false).Libelle.Texte(), c.lu) << "'" << c.stocke << "'";
  }
  // A stored length above six characters is damage.
  std::vector<uint8_t> abime(18, 0);
  abime[0] = 7;
  auto* flux = Creer<TMemoryStream>().release();
  flux->WriteBuffer(abime.data(), 18);
  flux->Seek(0, TOrigineFlux::Debut);
  TBinaryFormatter f(&TEncodage::UTF8(), true, flux);
  EXPECT_THROW(LireLibelleHeureNet(&f, false), EExceptionLectureFichier);
}

TEST(ParametresZK, StatutsEtProprietesSelonLaVersion) {
  struct Cas {
    std::vector<uint8_t> version;
    int32_t t3;
    bool verification;
  };
  TParametresFixture f;
  f.StatutProfesseur[2] = 150;
  f.VerificationBaseNecessaire = false;
  for (const Cas& c : std::vector<Cas>{{{10, 5, 0, 0}, 90, true},
                                       {{11, 0, 0, 0}, 150, true},
                                       {{11, 0, 4, 0}, 150, true},
                                       {{11, 0, 5, 0}, 150, false}}) {
    TPlanningEssai p;
    LireCorps(p, VersionZK(c.version), CorpsParametresFixture(VersionZK(c.version), f));
    EXPECT_EQ(p.Xi->ParametresStatutProfesseur->GetT3MinParDefaut(), c.t3) << VersionZK(c.version).EnChaine();
    EXPECT_EQ(p.Xi->ParametresProprietes->GetVerificationBaseNecessaire(), c.verification)
        << VersionZK(c.version).EnChaine();
  }
}

TEST(ParametresZK, FrequenceDesAnciennesSauvegardes) {
  const std::vector<std::array<int32_t, 3>> cas = {{2, 1, 12}, {4, 2, 6},  {6, 3, 4}, {12, 4, 2},
                                                   {24, 5, 1}, {3, 0, 24}, {0, 7, 24}};
  for (const auto& [code, codeMono, frequence] : cas) {
    EXPECT_EQ(TNetParametresSauvegarde::FrequenceDeLAncienCode(code, false), frequence) << code;
    EXPECT_EQ(TNetParametresSauvegarde::FrequenceDeLAncienCode(codeMono, true), frequence) << codeMono;
  }
}

// During a grid change (2 places per hour, 16 a day, Monday to Saturday -> 1 per hour, 8 a day, Monday to Friday)
// the default places are converted: a run as a range, a lone place alone; a Saturday place is dropped.
TEST(ParametresZK, PlacesParDefautConvertiesAvecLaGrille) {
  TPlanningEssai p;
  TParametresTemps& temps = *p.Xi->ParametresTemps;
  temps.SetJoursOuvres(0x7E);
  temps.SetHeuresParJour(8);
  temps.SetPlacesParJour(16);
  auto* conversion =
      Creer<TGestionConversionGrilleHoraire>(p.Net.InvocateurEvenementNetBase(), 0x3E, 8, 8, p.Xi.get()).release();
  InscrireConversionGrilleHoraire(*p.Xi, std::unique_ptr<TConversionGrilleHoraire>(conversion));
  conversion->AffecterDonneesLues();
  conversion->AffecterDonneesChoisies();
  EXPECT_EQ(TNetParametresIndispoParDefaut::ConvertirPlaces(*conversion, {11, 10, 20, 20}),
            (std::vector<int32_t>{5, 10}));
  EXPECT_EQ(TNetParametresIndispoParDefaut::ConvertirPlaces(*conversion, {85}), (std::vector<int32_t>{}));
  p.Xi->ParametresIndispoParDefaut->SetIndispoParDefautProfesseur({10, 11, 20});
  static_cast<TNetParametresIndispoParDefaut*>(p.Net.NetParametres("INDISPO"))->ApresLecture();
  EXPECT_EQ(p.Xi->ParametresIndispoParDefaut->Valeurs().IndispoParDefautProfesseur, (std::vector<int32_t>{5, 10}));
  // From one place per hour to two: a place keeps its hour, two half hours.
  temps.SetPlacesParJour(8);
  auto* plusFine =
      Creer<TGestionConversionGrilleHoraire>(p.Net.InvocateurEvenementNetBase(), 0x3E, 8, 16, p.Xi.get()).release();
  InscrireConversionGrilleHoraire(*p.Xi, std::unique_ptr<TConversionGrilleHoraire>(plusFine));
  plusFine->AffecterDonneesLues();
  plusFine->AffecterDonneesChoisies();
  EXPECT_EQ(TNetParametresIndispoParDefaut::ConvertirPlaces(*plusFine, {3, 9}), (std::vector<int32_t>{6, 7, 18, 19}));
}

// The translation changes that bases below 11.0 carry in "ModifTraduction" become articles of the translation-change
// table, each with an identifier; a default text changed twice keeps its first change. Later bases carry none.
TEST(ParametresZK, TraductionsDesBasesAnterieures) {
  TParametresFixture f;
  f.Traductions = {{"Classe", "Division"}, {"Salle", "Local"}, {"Classe", "Section"}};
  for (const std::vector<uint8_t>& version :
       {std::vector<uint8_t>{9, 0, 0, 0}, std::vector<uint8_t>{10, 5, 0, 0}, std::vector<uint8_t>{11, 0, 0, 0}}) {
    TPlanningEssai p;
    LireCorps(p, VersionZK(version), CorpsParametresFixture(VersionZK(version), f));
    TXiModificationTraduction& table = *p.Xi->XiModificationTraduction;
    if (version[0] == 11) {
      EXPECT_EQ(table.Nombre(), 0u);
      continue;
    }
    ASSERT_EQ(table.Nombre(), 2u) << VersionZK(version).EnChaine();
    const TypeModificationTraduction* classe = table.Contenu(table.ChercherParValeurDefaut("Classe"));
    const TypeModificationTraduction* salle = table.Contenu(table.ChercherParValeurDefaut("Salle"));
    ASSERT_TRUE(classe && salle);
    EXPECT_EQ(classe->ValeurModifiee, "Division");
    EXPECT_EQ(salle->ValeurModifiee, "Local");
    EXPECT_NE(classe->Ident, 0u);
    EXPECT_NE(salle->Ident, 0u);
    EXPECT_NE(classe->Ident, salle->Ident);
  }
}

// Registers a change of the grid to the days, hours per day and places per hour given, for the next reading.
void ChangerGrille(TPlanningEssai& p, TypeEnsembleJoursZK jours, int32_t heures, int32_t placesParHeure) {
  InscrireConversionGrilleHoraire(
      *p.Xi, std::unique_ptr<TConversionGrilleHoraire>(Creer<TGestionConversionGrilleHoraire>(
                 p.Net.InvocateurEvenementNetBase(), jours, heures, heures * placesParHeure, p.Xi.get())));
}

// The hour labels of a base of 8 hours of 2 places from 07h45, read with a new grid: with another number of places
// per hour only the places that start an hour (or a half hour) keep their labels, the end of the old day closes the
// last one, a longer day continues hour after hour; with the same number of places per hour the labels are copied
// up to the new day's end.
TEST(ParametresZK, LibellesHorairesConvertisAvecLaGrille) {
  TParametresFixture f;
  f.JoursOuvres = 0x3E;
  f.HeuresParJour = 8;
  f.PlacesParJour = 16;
  for (int32_t i = 0; i < 16; ++i) {
    f.LibellesDebut[i] = TexteLibelleHeure(7 * 60 + 45 + 30 * i);
    f.LibellesFin[i] = TexteLibelleHeure(7 * 60 + 45 + 30 * (i + 1));
  }
  struct Cas {
    int32_t heures;
    int32_t placesParHeure;
    std::vector<std::pair<std::string, std::string>> libelles;  // start and end of each place of the new day
  };
  const std::vector<Cas> cas = {
      {8,
       1,
       {{"07h45", "08h45"},
        {"08h45", "09h45"},
        {"09h45", "10h45"},
        {"10h45", "11h45"},
        {"11h45", "12h45"},
        {"12h45", "13h45"},
        {"13h45", "14h45"},
        {"14h45", "15h45"}}},
      {10,
       1,
       {{"07h45", "08h45"},
        {"08h45", "09h45"},
        {"09h45", "10h45"},
        {"10h45", "11h45"},
        {"11h45", "12h45"},
        {"12h45", "13h45"},
        {"13h45", "14h45"},
        {"14h45", "15h45"},
        {"15h45", "16h45"},
        {"16h45", "17h45"}}},
      {3,
       2,
       {{"07h45", "08h15"},
        {"08h15", "08h45"},
        {"08h45", "09h15"},
        {"09h15", "09h45"},
        {"09h45", "10h15"},
        {"10h15", "10h45"}}},
  };
  for (const Cas& c : cas) {
    TPlanningEssai p;
    ChangerGrille(p, 0x3E, c.heures, c.placesParHeure);
    LireCorps(p, VersionZK({11, 0, 5, 0}), CorpsParametresFixture(VersionZK({11, 0, 5, 0}), f));
    ASSERT_EQ(p.Xi->ParametresTemps->GetPlacesParJour(), c.heures * c.placesParHeure);
    const TParametresLibelleHeure& h = *p.Xi->ParametresLibelleHeure;
    for (int32_t place = 0; place < static_cast<int32_t>(c.libelles.size()); ++place) {
      const auto& [debut, fin] = c.libelles[static_cast<size_t>(place)];
      EXPECT_EQ(h.GetHoraire(H_Debut, place), debut) << c.heures << " h, place " << place;
      EXPECT_EQ(h.GetHoraire(H_Fin, place), fin) << c.heures << " h, place " << place;
      EXPECT_TRUE(h.GetVisibleEcranVesk(H_Debut, place));
      EXPECT_FALSE(h.GetVisibleImpressionVesk(H_Fin, place));
    }
  }
}

// The half-board places follow a change of the places per hour (2 -> 1 and 2 -> 4); the grid's working days or
// hours alone change nothing. The values are read and converted without a change command.
TEST(ParametresZK, DemiPensionConvertieAvecLaGrille) {
  TypeParametresDemiPension lue;
  {
    TPlanningEssai source;
    TParametresDemiPension& dp = *source.Xi->ParametresDemiPension;
    dp.SetActivation(true);
    dp.SetDebut(8);
    dp.SetFin(13);
    dp.SetDuree(1);
    dp.SetEspacementMinimumClasse(3);
    dp.SetEspacementMinimumProfesseur(2);
    dp.SetPlaceDemiJournee(10);
    dp.SetPauseActive(1, true);
    dp.SetPausePlace(1, 5);
    dp.SetPausePlace(4, 15);
    lue = dp.Valeurs();
  }
  auto convertie = [&](uint32_t debut, uint32_t fin, uint32_t duree, uint32_t classe, uint32_t professeur,
                       int32_t demiJournee, int32_t pause1, int32_t pause4) {
    TypeParametresDemiPension v = lue;
    v.Debut = debut;
    v.Fin = fin;
    v.Duree = duree;
    v.EspacementMinimumClasse = classe;
    v.EspacementMinimumProfesseur = professeur;
    v.PlaceDemiJournee = demiJournee;
    v.PausePlace[0] = pause1;
    v.PausePlace[3] = pause4;
    return v;
  };
  struct Cas {
    TypeEnsembleJoursZK jours;
    int32_t heures;
    int32_t placesParHeure;
    TypeParametresDemiPension attendue;
  };
  const std::vector<Cas> cas = {
      {0x7E, 10, 1, convertie(4, 6, 1, 1, 1, 5, 2, 7)},       // a half-hour service keeps one place
      {0x7E, 10, 4, convertie(16, 26, 2, 6, 4, 20, 10, 30)},  // quarter hours
      {0x3E, 8, 2, lue},                                      // same places per hour
  };
  TParametresFixture f;  // 10 hours of 2 places, Monday to Saturday
  for (const Cas& c : cas) {
    TPlanningEssai lecteur;
    TBinaryFormatter e(&TEncodage::UTF8(), true, nullptr);
    lecteur.Xi->ParametresDemiPension->RemplacerValeurs(lue);
    lecteur.Xi->ParametresDemiPension->SerialiserElements(&e, TFSElements::Format());
    f.Elements["DP"] = static_cast<TMemoryStream*>(e.GetFlux())->Bytes();

    TPlanningEssai p;
    ChangerGrille(p, c.jours, c.heures, c.placesParHeure);
    LireCorps(p, VersionZK({11, 0, 5, 0}), CorpsParametresFixture(VersionZK({11, 0, 5, 0}), f));
    EXPECT_EQ(p.Xi->ParametresDemiPension->Valeurs(), c.attendue) << c.placesParHeure;
    EXPECT_FALSE(p.Net.EstDansEtat(ENB_SansCommandes0));
  }
  // Without a grid change the values are read as they are.
  TPlanningEssai p;
  LireCorps(p, VersionZK({11, 0, 5, 0}), CorpsParametresFixture(VersionZK({11, 0, 5, 0}), f));
  EXPECT_EQ(p.Xi->ParametresDemiPension->Valeurs(), lue);
}

// Records the letterheads it is asked to change.
class TServiceEnteteEssai : public TObjetInterfacable, public virtual IStockageEntete {
  KORVO_CLASSE(TServiceEnteteEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IStockageEntete)
 public:
  TServiceEnteteEssai() : TObjetInterfacable(false) {}
  TRef<IResultat> ModifierSurModele(uint32_t numero, const TypeEnteteCP& modele) override {
    Appels.emplace_back(numero, modele);
    return nullptr;
  }
  std::vector<std::pair<uint32_t, TypeEnteteCP>> Appels;
};

// A 1 x 1 bitmap of 24 bits.
std::vector<uint8_t> PetitBitmap() {
  std::vector<uint8_t> o = {'B', 'M', 58, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,  40,
                            0,   0,   0,  1, 0, 0, 0, 1, 0, 0, 0,  1, 0, 24, 0};
  o.resize(54, 0);
  o.insert(o.end(), {10, 20, 30, 0});
  return o;
}

// The letterhead of a 9.5.0 base reaches the principal letterhead through the service after the reading, its logo
// now a JPEG; that of a 10.0.0 base is read and dropped.
TEST(ParametresZK, EnteteDesBasesAnterieures) {
  TParametresFixture f;
  f.Logo = PetitBitmap();
  f.TextesEntete = {"Lycée Jean Moulin", "1 rue des Écoles", "69000 Lyon", "", ""};
  f.PolicesEntete = {"Arial", "Times", "Courier", "Verdana", "Tahoma"};
  for (const std::vector<uint8_t>& version : {std::vector<uint8_t>{9, 5, 0, 0}, std::vector<uint8_t>{10, 0, 0, 0}}) {
    TPlanningEssai p;
    TServiceEnteteEssai service;
    p.Net.SetServiceEntete(&service);
    TypeEnteteCP principal;
    p.Xi->XiEntete->InitialiserArticle(principal);
    principal.Libelle = "Établissement";
    principal.OrigineCreation = OCE_Pre_Principal;
    const uint32_t numero = p.Xi->XiEntete->CreerArticle(principal);
    LireCorps(p, VersionZK(version), CorpsParametresFixture(VersionZK(version), f));
    std::ignore = p.Net.Dictionnaire().TraiterPostLecture();
    if (version[0] == 10) {
      EXPECT_TRUE(service.Appels.empty());
      continue;
    }
    ASSERT_EQ(service.Appels.size(), 1u);
    const auto& [n, e] = service.Appels[0];
    EXPECT_EQ(n, numero);
    EXPECT_EQ(e.Libelle, "Établissement");
    EXPECT_EQ(e.OrigineCreation, OCE_Pre_Principal);
    EXPECT_EQ(e.Ident, p.Xi->XiEntete->Contenu(numero)->Ident);
    EXPECT_EQ(e.Texte[0], "Lycée Jean Moulin");
    EXPECT_EQ(e.Texte[2], "69000 Lyon");
    EXPECT_EQ(e.Police[0], "Arial");
    EXPECT_EQ(e.Police[1], "Times");
    EXPECT_EQ(e.TailleR, 120u);
    EXPECT_EQ(e.TailleB, 80u);
    EXPECT_EQ(e.AlignementTexte, at_Centre);
    EXPECT_EQ(e.Height[4], 14);
    ASSERT_GE(e.Logo.size(), 2u);
    EXPECT_EQ(e.Logo[0], 0xFF);
    EXPECT_EQ(e.Logo[1], 0xD8);
  }
}

// A logo length past the section's end is damage, not an allocation.
TEST(ParametresZK, LogoAuDelaDeLaSection) {
  TParametresFixture f;
  f.Logo = {1, 2, 3};
  std::vector<uint8_t> corps = CorpsParametresFixture(VersionZK({9, 5, 0, 0}), f);
  const std::vector<uint8_t> etab = {4, 0, 0, 0, 'E', 'T', 'A', 'B', 3, 0, 0, 0};
  auto it = std::search(corps.begin(), corps.end(), etab.begin(), etab.end());
  ASSERT_NE(it, corps.end());
  it[8] = 0xFF;
  it[9] = 0xFF;
  it[10] = 0xFF;
  it[11] = 0x7F;
  TPlanningEssai p;
  EXPECT_THROW(LireCorps(p, VersionZK({9, 5, 0, 0}), corps), EExceptionLectureFichier);
}

}  // namespace
}  // namespace korvo::tests
