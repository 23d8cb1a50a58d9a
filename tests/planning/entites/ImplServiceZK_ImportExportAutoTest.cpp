// The automatic import and export settings services: their contracts, a new base's defaults, the setters of one
// kind (the others as they were), the all-or-nothing change of every setting, unchanged values that write nothing,
// folders and file names refused, the administrator's guard, and a refused write that leaves the blocks unchanged.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "BaseServicesEssai.h"
#include "DeclarationsEssai.h"
#include "EntitesEssai.h"
#include "planning/entites/ImplServiceZK_ExportICAL.h"
#include "planning/entites/ImplServiceZK_ExportSQL.h"
#include "planning/entites/ImplServiceZK_ExportTaviron.h"
#include "planning/entites/ImplServiceZK_ExportTexte.h"
#include "planning/entites/ImplServiceZK_ImportSQL.h"
#include "planning/entites/ImplServiceZK_ImportTexte.h"
#include "planning/entites/ReglagesImportExportAuto.h"
#include "planning/schema/ParametresZK_ExportICAL.h"
#include "planning/schema/ParametresZK_ExportSQL.h"
#include "planning/schema/ParametresZK_ExportTaviron.h"
#include "planning/schema/ParametresZK_ExportTexte.h"
#include "planning/schema/ParametresZK_ImportSQL.h"
#include "planning/schema/ParametresZK_ImportTexte.h"

namespace korvo::tests {
namespace {

// The six blocks write to a persistence double that keeps the names of their changes and may refuse one.
class ServicesImportExportAuto : public EntitesServies {
 protected:
  ServicesImportExportAuto() {
    for (TParametresBase* p : Blocs()) {
      Persistances.push_back(p->GetPersistance());
      p->SetPersistance(&Ecritures);
    }
  }
  ~ServicesImportExportAuto() override {
    for (size_t i = 0; i < Blocs().size(); ++i) Blocs()[i]->SetPersistance(Persistances[i]);
  }
  std::vector<TParametresBase*> Blocs() {
    return {Xi->ParametresExportICAL,  Xi->ParametresExportTaviron, Xi->ParametresExportSQL,
            Xi->ParametresExportTexte, Xi->ParametresImportSQL,     Xi->ParametresImportTexte};
  }
  auto Etat() {
    return std::make_tuple(Xi->ParametresExportICAL->Valeurs(), Xi->ParametresExportTaviron->Valeurs(),
                           Xi->ParametresExportSQL->Valeurs(), Xi->ParametresExportTexte->Valeurs(),
                           Xi->ParametresImportSQL->Valeurs(), Xi->ParametresImportTexte->Valeurs());
  }
  size_t NombreEcritures() const { return Ecritures.Changements.size(); }

  TPersistanceRefus Ecritures;
  std::vector<IPersistanceParametresBase*> Persistances;
  TRef<IServiceExportICAL> ICAL{ServiceExportICAL(*Liste)};
  TRef<IServiceExportTaviron> Taviron{ServiceExportTaviron(*Liste)};
  TRef<IServiceExportSQL> ExportSQL{ServiceExportSQL(*Liste)};
  TRef<IServiceExportTexte> ExportTexte{ServiceExportTexte(*Liste)};
  TRef<IServiceImportSQL> ImportSQL{ServiceImportSQL(*Liste)};
  TRef<IServiceImportTexte> ImportTexte{ServiceImportTexte(*Liste)};
};

const TDateTime kHuitHeures{8.0 / 24.0};

TEST_F(ServicesImportExportAuto, ContratsEtAccesseurs) {
  VerifierContrat<IServiceExportICAL>(
      "{D192EEDB-2C94-4860-9F46-CC857E828403}",
      {"ModifierRepertoire", "ModifierNomFichier", "ModifierExtension", "ModifierActif", "ModifierFrequence",
       "ModifierHeure", "ModifierIntervalle", "ModifierNomFichierAvecUID", "ModifierNomFichierAvecCleUnique",
       "ModifierParametres"});
  VerifierContrat<IServiceExportTaviron>("{C288403C-04C1-49C8-A963-0392D409E6FC}",
                                         {"ModifierRepertoire", "ModifierActif", "ModifierFrequence", "ModifierHeure",
                                          "ModifierIntervalle", "ModifierGestionGroupe", "ModifierParametres"});
  VerifierContrat<IServiceExportSQL>(
      "{9CE22F21-C392-48E1-ACE9-6334B077BCEF}",
      {"ModifierRepertoire", "ModifierActif", "ModifierFrequence", "ModifierHeure", "ModifierIntervalle",
       "ModifierFormat", "ModifierNomFichier", "ModifierEncodage", "ModifierParametres"});
  VerifierContrat<IServiceExportTexte>(
      "{1E3738AC-6AA3-4B22-A99B-C93F9666DB55}",
      {"ModifierNomFormat", "ModifierRepertoire", "ModifierNomFichier", "ModifierExtension", "ModifierActif",
       "ModifierFrequence", "ModifierHeure", "ModifierIntervalle", "ModifierParametres"});
  VerifierContrat<IServiceImportSQL>("{162AAFCD-46D6-475D-A353-4176F6A99B11}",
                                     {"ModifierNomFormat", "ModifierActif", "ModifierFrequence", "ModifierHeure",
                                      "ModifierIntervalle", "ModifierParametres"});
  VerifierContrat<IServiceImportTexte>("{FB07E402-E758-4580-A732-F03A05388BB3}",
                                       {"ModifierNomFormat", "ModifierRepertoire", "ModifierActif", "ModifierFrequence",
                                        "ModifierHeure", "ModifierIntervalle", "ModifierParametres"});
  EXPECT_NE(dynamic_cast<TServiceExportICAL*>(ICAL.get()), nullptr);
  EXPECT_NE(dynamic_cast<TServiceExportTaviron*>(Taviron.get()), nullptr);
  EXPECT_NE(dynamic_cast<TServiceExportSQL*>(ExportSQL.get()), nullptr);
  EXPECT_NE(dynamic_cast<TServiceExportTexte*>(ExportTexte.get()), nullptr);
  EXPECT_NE(dynamic_cast<TServiceImportSQL*>(ImportSQL.get()), nullptr);
  EXPECT_NE(dynamic_cast<TServiceImportTexte*>(ImportTexte.get()), nullptr);
  EXPECT_EQ(ServiceExportICAL(*Xi).get(), ICAL.get());
  EXPECT_EQ(ServiceImportTexte(*Xi).get(), ImportTexte.get());
}

TEST_F(ServicesImportExportAuto, ValeursDUneNouvelleBase) {
  const TParametresExportTexte& texte = *Xi->ParametresExportTexte;
  EXPECT_EQ(texte.GetNomFichier(teaEnseignant), "EXPAUTO_Enseignants");
  EXPECT_EQ(texte.GetExtension(teaEnseignant), ".txt");
  EXPECT_EQ(texte.GetNomFormat(teaEnseignant), "ExportAuto.xml");
  EXPECT_FALSE(texte.GetActif(teaEnseignant));
  EXPECT_EQ(texte.GetNomFichier(teaMatieresPerso), "EXPAUTO_MatieresPerso.");
  const TParametresExportAutoICAL salles = Xi->ParametresExportICAL->GetRec(SalleImp);
  EXPECT_EQ(salles.Repertoire, "C:\\ICAL");
  EXPECT_EQ(salles.Extension, ".ics");
  EXPECT_EQ(salles.Intervalle, 12);
  EXPECT_TRUE(salles.NomFichierAvecCleUnique);
  EXPECT_EQ(Xi->ParametresExportSQL->GetNomFichier(), "_ZK_SQL.sql");
  EXPECT_EQ(Xi->ParametresExportTaviron->GetGestionGroupe(), GGEP_ConservationDansListeGroupe);
  EXPECT_EQ(Xi->ParametresImportSQL->GetNomFormat(tiaLienTDOptions), "ImportAutoSQL.xml");
  EXPECT_EQ(Xi->ParametresImportTexte->GetNomFormat(tiaStage), "ImportAuto.xml");
}

// One setting of one kind: that field alone changes; the other kinds and blocks as they were.
TEST_F(ServicesImportExportAuto, UnGenreSeul) {
  auto attendu = Etat();
  std::get<0>(attendu).Genres[SalleImp].Actif = true;
  EXPECT_EQ(Refus([&] { ICAL->ModifierActif(SalleImp, true); }), "");
  EXPECT_EQ(Etat(), attendu);
  EXPECT_EQ(NombreEcritures(), 1u);
  std::get<3>(attendu).Genres[teaCours].Repertoire = "/srv/exports";
  std::get<4>(attendu).Genres[tiaParents].Intervalle = 3;
  std::get<1>(attendu).Parametres.GestionGroupe = GGEP_Suppression;
  EXPECT_EQ(Refus([&] { ExportTexte->ModifierRepertoire(teaCours, "/srv/exports"); }), "");
  EXPECT_EQ(Refus([&] { ImportSQL->ModifierIntervalle(tiaParents, 3); }), "");
  EXPECT_EQ(Refus([&] { Taviron->ModifierGestionGroupe(GGEP_Suppression); }), "");
  EXPECT_EQ(Etat(), attendu);
}

// Every setting of one kind at once; the same values again write no parameter.
TEST_F(ServicesImportExportAuto, ToutModifierPuisMemesValeurs) {
  const std::vector<std::function<void()>> appels = {
      [&] {
        ICAL->ModifierParametres(ProfesseurImp, "/srv/ical", "agenda", ".ical", true, FE_HeureFixe, kHuitHeures, 2,
                                 true, false);
      },
      [&] {
        Taviron->ModifierParametres("D:\\Taviron", true, FE_IntervalleRegulier, kHuitHeures, 4, GGEP_Suppression);
      },
      [&] {
        ExportSQL->ModifierParametres("/srv/sql", true, FE_Enregistrement, kHuitHeures, 5, FSSQL_MySQL, "base.sql",
                                      TEF_ANSI);
      },
      [&] {
        ExportTexte->ModifierParametres(teaEnseignant, "Profs.xml", "/srv/texte", "profs", ".csv", true, FE_HeureFixe,
                                        kHuitHeures, 6);
      },
      [&] { ImportSQL->ModifierParametres(tiaSalle, "Salles.xml", true, FE_HeureFixe, kHuitHeures, 7); },
      [&] {
        ImportTexte->ModifierParametres(tiaEtudiant, "Etudiants.xml", "\\\\serveur\\imports", true, FE_HeureFixe,
                                        kHuitHeures, 8);
      },
  };
  for (const auto& appel : appels) EXPECT_EQ(Refus(appel), "");
  EXPECT_EQ(
      (Xi->ParametresExportICAL->GetRec(ProfesseurImp)),
      (TParametresExportAutoICAL{"/srv/ical", "agenda", ".ical", true, FE_HeureFixe, kHuitHeures, 2, true, false}));
  EXPECT_EQ(
      (Xi->ParametresExportTaviron->Valeurs().Parametres),
      (TParametresExportAutoTaviron{"D:\\Taviron", true, FE_IntervalleRegulier, kHuitHeures, 4, GGEP_Suppression}));
  EXPECT_EQ((Xi->ParametresExportSQL->Valeurs().Parametres),
            (TParametresExportAutoSQL{"/srv/sql", true, FE_Enregistrement, kHuitHeures, 5, FSSQL_MySQL, "base.sql",
                                      TEF_ANSI}));
  EXPECT_EQ(
      (Xi->ParametresExportTexte->GetRec(teaEnseignant)),
      (TParametresExportAutoASCII{"Profs.xml", "/srv/texte", "profs", ".csv", true, FE_HeureFixe, kHuitHeures, 6}));
  EXPECT_EQ((Xi->ParametresImportSQL->GetRec(tiaSalle)),
            (TParametresImportAutoSQL{"Salles.xml", true, FE_HeureFixe, kHuitHeures, 7}));
  EXPECT_EQ((Xi->ParametresImportTexte->GetRec(tiaEtudiant)),
            (TParametresImportAutoASCII{"Etudiants.xml", "\\\\serveur\\imports", true, FE_HeureFixe, kHuitHeures, 8}));
  EXPECT_EQ(NombreEcritures(), 9u + 6u + 8u + 8u + 5u + 6u);

  const auto avant = Etat();
  Ecritures.Changements.clear();
  for (const auto& appel : appels) EXPECT_EQ(Refus(appel), "");
  // A new base's own values (the default iCalendar folder among them) are taken back as they stand.
  const TParametresExportAutoICAL d = Xi->ParametresExportICAL->GetRec(GroupeImp);
  EXPECT_EQ(Refus([&] {
              ICAL->ModifierParametres(GroupeImp, d.Repertoire, d.NomFichier, d.Extension, d.Actif, d.Frequence,
                                       d.Heure, d.Intervalle, d.NomFichierAvecUID, d.NomFichierAvecCleUnique);
            }),
            "");
  EXPECT_EQ(NombreEcritures(), 0u);
  EXPECT_EQ(Etat(), avant);
}

TEST(ReglagesImportExportAuto, DossiersEtNoms) {
  for (const char* r : {"", "/srv/exports", "/", "C:\\ICAL", "d:/exports/zk", "\\\\serveur\\partage\\zk", "/srv/a..b"})
    EXPECT_TRUE(EstRepertoireAutoValide(r)) << r;
  for (const char* r : {"../x", "exports", "exports/zk", "C:", "C:exports", "\\exports", "/srv/../etc", "/srv/..",
                        "C:\\ICAL\\..\\Windows", "D:/zk/../../x", "\\\\serveur\\..\\x", "/srv/a\nb", "/srv/\x7F"})
    EXPECT_FALSE(EstRepertoireAutoValide(r)) << r;
  for (const char* n : {"", "ExportAuto.xml", ".txt", "EXPAUTO_MatieresPerso.", "a..b"})
    EXPECT_TRUE(EstNomFichierAutoValide(n)) << n;
  for (const char* n : {".", "..", "../x", "a/b", "a\\b", "/etc/passwd", "C:\\x", "a\tb", "a\rb"})
    EXPECT_FALSE(EstNomFichierAutoValide(n)) << n;
}

// A folder or a file name that would lead the server's writes or reads elsewhere: refused, through the single
// setter as through ModifierParametres, and nothing written.
TEST_F(ServicesImportExportAuto, DossiersEtNomsRefuses) {
  const auto avant = Etat();
  const struct {
    const char* Cas;
    std::function<void()> Appel;
  } cas[] = {
      {"ICAL, dossier ../x", [&] { ICAL->ModifierRepertoire(SalleImp, "../x"); }},
      {"ICAL, dossier relatif", [&] { ICAL->ModifierRepertoire(SalleImp, "ical"); }},
      {"ICAL, nom avec dossier", [&] { ICAL->ModifierNomFichier(SalleImp, "../../etc/cron.d/x"); }},
      {"ICAL, extension avec dossier", [&] { ICAL->ModifierExtension(SalleImp, "/../x"); }},
      {"ICAL, tout",
       [&] {
         ICAL->ModifierParametres(SalleImp, "/srv/ical", "a\\b", ".ics", true, FE_HeureFixe, kHuitHeures, 1, false,
                                  true);
       }},
      {"Taviron, dossier", [&] { Taviron->ModifierRepertoire("/srv/../etc"); }},
      {"Taviron, tout",
       [&] {
         Taviron->ModifierParametres("C:\\zk\\..\\Windows", true, FE_HeureFixe, kHuitHeures, 1, GGEP_Suppression);
       }},
      {"SQL, dossier", [&] { ExportSQL->ModifierRepertoire("sql"); }},
      {"SQL, nom", [&] { ExportSQL->ModifierNomFichier(".."); }},
      {"SQL, tout",
       [&] {
         ExportSQL->ModifierParametres("/srv/sql", true, FE_HeureFixe, kHuitHeures, 1, FSSQL_Oracle, "a/b.sql",
                                       TEF_Utf8);
       }},
      {"texte, format", [&] { ExportTexte->ModifierNomFormat(teaSalle, "../formats/x.xml"); }},
      {"texte, dossier", [&] { ExportTexte->ModifierRepertoire(teaSalle, "/srv/a\nb"); }},
      {"texte, nom", [&] { ExportTexte->ModifierNomFichier(teaSalle, "a/b"); }},
      {"texte, extension", [&] { ExportTexte->ModifierExtension(teaSalle, ".txt\\x"); }},
      {"texte, tout",
       [&] {
         ExportTexte->ModifierParametres(teaSalle, "x.xml", "../x", "salles", ".txt", true, FE_HeureFixe, kHuitHeures,
                                         1);
       }},
      {"import SQL, format", [&] { ImportSQL->ModifierNomFormat(tiaSalle, "/etc/x.xml"); }},
      {"import SQL, tout",
       [&] { ImportSQL->ModifierParametres(tiaSalle, "..\\x.xml", true, FE_HeureFixe, kHuitHeures, 1); }},
      {"import texte, format", [&] { ImportTexte->ModifierNomFormat(tiaSalle, "a\\b.xml"); }},
      {"import texte, dossier", [&] { ImportTexte->ModifierRepertoire(tiaSalle, "imports"); }},
      {"import texte, tout",
       [&] { ImportTexte->ModifierParametres(tiaSalle, "x.xml", "D:..\\x", true, FE_HeureFixe, kHuitHeures, 1); }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    EXPECT_EQ(Refus(c.Appel), "TResultatBaseContexteIncorrect");
  }
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(NombreEcritures(), 0u);
}

// From the network: refused to a user whose group may modify the base, nothing changed; an administrator passes.
TEST_F(ServicesImportExportAuto, DistantAdministrateurSeulement) {
  const struct {
    const char* Cas;
    std::function<void()> Appel;
  } cas[] = {
      {"ICAL", [&] { Distant<IServiceExportICAL>()->ModifierActif(SalleImp, true); }},
      {"ICAL, tout",
       [&] {
         Distant<IServiceExportICAL>()->ModifierParametres(SalleImp, "/srv/ical", "", ".ics", true, FE_HeureFixe,
                                                           kHuitHeures, 1, false, true);
       }},
      {"Taviron", [&] { Distant<IServiceExportTaviron>()->ModifierRepertoire("/srv/taviron"); }},
      {"SQL", [&] { Distant<IServiceExportSQL>()->ModifierEncodage(TEF_Unicode); }},
      {"texte", [&] { Distant<IServiceExportTexte>()->ModifierRepertoire(teaSalle, "/srv/texte"); }},
      {"import SQL", [&] { Distant<IServiceImportSQL>()->ModifierNomFormat(tiaSalle, "x.xml"); }},
      {"import texte",
       [&] {
         Distant<IServiceImportTexte>()->ModifierParametres(tiaSalle, "x.xml", "/srv/imports", true, FE_HeureFixe,
                                                            kHuitHeures, 1);
       }},
  };
  const auto avant = Etat();
  Connecter(Modification);
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    EXPECT_EQ(TexteRefus(*Xi, c.Appel), "Droits insuffisants");
  }
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(NombreEcritures(), 0u);
  Connecter(Utilisateur(base.Groupes()->NumeroGroupeAdministration()));
  for (const auto& c : cas) EXPECT_EQ(TexteRefus(*Xi, c.Appel), "") << c.Cas;
  EXPECT_TRUE(Xi->ParametresExportICAL->GetActif(SalleImp));
  EXPECT_EQ(Xi->ParametresExportTaviron->GetRepertoire(), "/srv/taviron");
  EXPECT_EQ(Xi->ParametresImportTexte->GetRepertoire(tiaSalle), "/srv/imports");
  // In the process (the screens of the automatic runs) no guard applies.
  Connecter(Consultation);
  EXPECT_EQ(Refus([&] { ExportSQL->ModifierFormat(FSSQL_Oracle); }), "");
  EXPECT_EQ(Xi->ParametresExportSQL->GetFormat(), FSSQL_Oracle);
}

// A setter refused by the store partway through ModifierParametres: the call fails and every block is as it was.
TEST_F(ServicesImportExportAuto, EcritureRefuseeLaisseLesReglages) {
  const struct {
    const char* Cas;
    const char* Refus;
    std::function<void()> Appel;
  } cas[] = {
      {"ICAL", "AActif",
       [&] {
         ICAL->ModifierParametres(ClasseImp, "/srv/ical", "agenda", ".ical", true, FE_HeureFixe, kHuitHeures, 2, true,
                                  false);
       }},
      {"Taviron", "AGestionGroupe",
       [&] { Taviron->ModifierParametres("/srv/t", true, FE_HeureFixe, kHuitHeures, 2, GGEP_Suppression); }},
      {"SQL", "AEncodage",
       [&] {
         ExportSQL->ModifierParametres("/srv/sql", true, FE_HeureFixe, kHuitHeures, 2, FSSQL_MySQL, "a.sql", TEF_ANSI);
       }},
      {"texte", "AHeure",
       [&] {
         ExportTexte->ModifierParametres(teaGroupe, "g.xml", "/srv/g", "g", ".csv", true, FE_HeureFixe, kHuitHeures, 2);
       }},
      {"import SQL", "AIntervalle",
       [&] { ImportSQL->ModifierParametres(tiaGroupe, "g.xml", true, FE_HeureFixe, kHuitHeures, 2); }},
      {"import texte", "AFrequence",
       [&] { ImportTexte->ModifierParametres(tiaGroupe, "g.xml", "/srv/g", true, FE_HeureFixe, kHuitHeures, 2); }},
      {"un seul réglage", "ARepertoire", [&] { ImportTexte->ModifierRepertoire(tiaGroupe, "/srv/g"); }},
  };
  const auto avant = Etat();
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    Ecritures.Refus = c.Refus;
    EXPECT_EQ(Refus(c.Appel), std::string("Exception: refusé : ") + c.Refus);
    EXPECT_EQ(Etat(), avant);
  }
}

}  // namespace
}  // namespace korvo::tests
