// The "PARAM" section of a planning base: the order of the blocks written today, the bodies of older versions read
// block by block (thresholds, resets, skipped bytes, older byte forms), the refusal of a later base, the blocks'
// own conversions (labels, durations, backup frequencies, default places during a grid change), the round trip.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/InformationApplication.h"
#include "PlanningEssai.h"
#include "bases/ExceptionsNetBase.h"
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
#include "planning/stockage/GestionConversionGrilleHoraire.h"
#include "planning/stockage/NetFichierParametresZK.h"
#include "planning/stockage/NetParametresZK.h"
#include "serialisation/BinaryFormatter.h"

namespace korvo::tests {
namespace {

TypeVersion V(std::vector<uint8_t> n) { return TypeVersion::Create(std::move(n), "ZEKORA"); }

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
  auto* flux = Creer<TMemoryStream>();
  flux->WriteBuffer(corps.data(), static_cast<int64_t>(corps.size()));
  flux->Seek(0, TOrigineFlux::Debut);
  TBinaryFormatter f(&TEncodage::UTF8(), true, flux);
  Fichier(p)->LireCorps(&f);
  EXPECT_EQ(flux->GetPosition(), static_cast<int64_t>(corps.size())) << version.EnChaine();
}

std::vector<uint8_t> Texte(std::string_view t) {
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
      : Information(Creer<TInformationApplication>(version, "Zekora")) {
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
    const size_t trouve = Chercher(corps, Texte(nom), position);
    ASSERT_NE(trouve, std::string::npos) << nom;
    position = trouve + 4 + std::strlen(nom);
  }
  const std::vector<uint8_t> canary = {0xAB, 0xCD, 0xEF, 0xFF};
  const size_t canari = Chercher(corps, canary, position);
  ASSERT_NE(canari, std::string::npos);
  EXPECT_EQ(Chercher(corps, Texte("ModifTraduction"), position), canari + 4);
  position = canari + 4;
  for (const char* nom : {"ModifTraduction", "INDISPO", "PROPRIETES", "Notation"}) {
    const size_t trouve = Chercher(corps, Texte(nom), position);
    ASSERT_NE(trouve, std::string::npos) << nom;
    position = trouve + 4 + std::strlen(nom);
  }
  // The body ends with the grading scale.
  EXPECT_EQ(corps.size(), position + 4);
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
  LireCorps(b, V({11, 0, 5, 0}), premier);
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
    LireCorps(p, V({11, 0, 0, 0}), CorpsParametresFixture(V({11, 0, 0, 0}), f));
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
    LireCorps(p, V({10, 0, 0, 0}), CorpsParametresFixture(V({10, 0, 0, 0}), f));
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
    LireCorps(p, V({8, 5, 0, 0}), CorpsParametresFixture(V({8, 5, 0, 0}), g));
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
              LireCorps(p, V({11, 0, 4, 0}), CorpsParametresFixture(V({11, 0, 4, 0}), f));
            }),
            "Nom de paramètres de base incorrect (décalage ?)");
  std::vector<uint8_t> corps = CorpsParametresFixture(V({11, 0, 4, 0}));
  const std::vector<uint8_t> canary = {0xAB, 0xCD, 0xEF, 0xFF};
  corps[Chercher(corps, canary, 0)] = 0xAC;
  EXPECT_EQ(MessageDe([&] { LireCorps(p, V({11, 0, 4, 0}), corps); }), "Canary non vérifié (décalage ?)");
}

TEST(ParametresZK, BaseUlterieureRefusee) {
  TApplicationEssai application(V({11, 0, 4, 0}));
  TPlanningEssai p;
  p.Xi->ParametresNotation->SetBaremeNotation(5);
  TParametresFixture f;
  f.BaremeNotation = 12;
  try {
    LireCorps(p, V({11, 0, 5, 0}), CorpsParametresFixture(V({11, 0, 5, 0}), f));
    ADD_FAILURE() << "une base 11.0.5 lue par 11.0.4";
  } catch (const EExceptionAbandonLectureVersionUlterieure& e) {
    EXPECT_EQ(e.VersionLue(), V({11, 0, 5, 0}));
    EXPECT_TRUE(e.Drapeau());
    EXPECT_FALSE(e.SiteWeb().empty());
  }
  EXPECT_EQ(p.Xi->ParametresNotation->GetBaremeNotation(), 5);  // nothing read
  LireCorps(p, V({11, 0, 4, 7}), CorpsParametresFixture(V({11, 0, 4, 7}), f));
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
  auto* flux = Creer<TMemoryStream>();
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
    LireCorps(p, V(c.version), CorpsParametresFixture(V(c.version), f));
    EXPECT_EQ(p.Xi->ParametresStatutProfesseur->GetT3MinParDefaut(), c.t3) << V(c.version).EnChaine();
    EXPECT_EQ(p.Xi->ParametresProprietes->GetVerificationBaseNecessaire(), c.verification) << V(c.version).EnChaine();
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
  auto* conversion = Creer<TGestionConversionGrilleHoraire>(p.Net.InvocateurEvenementNetBase(), 0x3E, 8, 8, p.Xi.get());
  p.Xi->AjouterObjet(conversion);
  conversion->AffecterDonneesLues();
  conversion->AffecterDonneesChoisies();
  EXPECT_EQ(TNetParametresIndispoParDefaut::ConvertirPlaces(*conversion, {11, 10, 20, 20}),
            (std::vector<int32_t>{5, 10}));
  EXPECT_EQ(TNetParametresIndispoParDefaut::ConvertirPlaces(*conversion, {85}), (std::vector<int32_t>{}));
  p.Xi->ParametresIndispoParDefaut->SetIndispoParDefautProfesseur({10, 11, 20});
  static_cast<TNetParametresIndispoParDefaut*>(p.Net.NetParametres("INDISPO"))->ApresLecture();
  EXPECT_EQ(p.Xi->ParametresIndispoParDefaut->Valeurs().IndispoParDefautProfesseur, (std::vector<int32_t>{5, 10}));
}

}  // namespace
}  // namespace korvo::tests
