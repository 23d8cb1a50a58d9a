// The journal base: events to the active journals only, the size cap applied before a new file, the current file
// deleted and started again, names confined to the journal's folder, the registry by name, and yesterday's logs
// copied for the statistics (a failed copy leaves the previous copy whole and is journalled).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "DossierTemporaire.h"
#include "FichiersEssai.h"
#include "JournauxEssai.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "http/CustomJournal.h"
#include "http/EchangeConnexionHttp.h"
#include "http/EvenementConnexion.h"
#include "http/GestionnaireJournauxHttp.h"
#include "http/ListeFournisseurLogStatistiques.h"
#include "platform/RemplacementFichier.h"

namespace korvo::tests {
namespace {

namespace fs = std::filesystem;

class TJournalEssai : public TCustomJournal, public virtual IJournalHttp {
  KORVO_CLASSE(TJournalEssai, TCustomJournal)
  KORVO_INTERFACES(TCustomJournal, IJournalHttp)
 public:
  TJournalEssai(std::string nom, std::string chemin, bool actif, int32_t tailleMaxMo = 0)
      : TCustomJournal(std::move(nom), std::move(chemin), actif, tailleMaxMo, true) {}
  bool GetActif() override { return TCustomJournal::GetActif(); }
  void SetActif(bool aActif) override { TCustomJournal::SetActif(aActif); }
  std::string GetTypeMIME() override { return "text/plain"; }
  std::string GetNomFichierCourant() override {
    return Courant.empty() ? TCustomJournal::GetNomFichierCourant() : Courant;
  }
  bool EstConcernePar(TEvenementHttp* aEvenement) override { return aEvenement->Genre() == GEH_Reponse; }
  void EnregistrerEvenement(TEvenementHttp* aEvenement) override {
    if (Echoue) throw Exception("journal en panne");
    ++Recus;
  }

  std::string Courant;
  int Recus = 0;
  bool Echoue = false;

 protected:
  std::string GetEnteteFichier() override { return "#entete\r\n"; }
  void EcrireEntree(const std::string& aTexte) override { Ecrire(aTexte); }
};

class TEvenementSuivi : public TEvenementHttp {
 public:
  explicit TEvenementSuivi(bool* libere) : TEvenementHttp(GEH_Reponse), FLibere(libere) {}
  ~TEvenementSuivi() override { *FLibere = true; }

 private:
  bool* FLibere;
};

TEST(GestionnaireJournauxHttp, EvenementAuxJournauxActifs) {
  DossierTemporaire d;
  auto inactif = CreerRef<TJournalEssai>("inactif", (d / ".log").string(), false);
  auto enPanne = CreerRef<TJournalEssai>("panne", (d / ".log").string(), true);
  auto actif = CreerRef<TJournalEssai>("actif", (d / ".log").string(), true);
  enPanne->Echoue = true;
  TGestionnaireJournauxHttp gestionnaire;
  gestionnaire.AjouterJournal(inactif.get());
  EXPECT_FALSE(gestionnaire.UnJournalActif());
  for (auto* j : {enPanne.get(), actif.get()}) gestionnaire.AjouterJournal(j);
  EXPECT_TRUE(gestionnaire.UnJournalActif());
  bool libere = false;
  gestionnaire.EnregistrerPuisLibererEvenement(std::make_unique<TEvenementSuivi>(&libere));
  EXPECT_TRUE(libere);
  EXPECT_EQ(inactif->Recus, 0);
  EXPECT_EQ(actif->Recus, 1);
  // An event no journal is concerned by.
  gestionnaire.EnregistrerPuisLibererEvenement(std::make_unique<TEvenementHttp>(GEH_Activation));
  EXPECT_EQ(actif->Recus, 1);
  gestionnaire.Vider();
  EXPECT_EQ(actif->CompteReferences(), 1);
}

TEST(EvenementConnexion, CopieDuCorpsEtVueTenue) {
  const std::string brut = "POST /p HTTP/1.1\r\nHost: h\r\nContent-Length: 3\r\n\r\nabc";
  auto echange = CreerProprio<TEchangeConnexionHttp>(std::string());
  ASSERT_EQ(echange->LireRequete(reinterpret_cast<const uint8_t*>(brut.data()), brut.size(), 1 << 20),
            TypeResultatLectureRequete::Complete);
  echange->DecoderRequete(true);
  const int32_t references = echange->CompteReferences();
  {
    TReceptionDonneesRequeteHttp evenement(echange.get());
    EXPECT_EQ(evenement.Genre(), GEH_DonneesRequete);
    EXPECT_EQ(evenement.PostedDataBuffer(), (std::vector<uint8_t>{'a', 'b', 'c'}));
    EXPECT_EQ(evenement.Connexion(), static_cast<IConnexionHttp*>(echange.get()));
    EXPECT_EQ(echange->CompteReferences(), references + 1);
    EXPECT_EQ(TEnvoiReponseHttp(echange.get()).Entete(), "");
  }
  EXPECT_EQ(echange->CompteReferences(), references);
}

TEST(CustomJournal, PlafondAvantNouveauFichier) {
  struct TCas {
    int32_t PlafondMo;
    std::vector<std::string> Restants;
  };
  const std::vector<TCas> cas{
      {0, {"2024-01-01.log", "2024-01-02.log", "2024-01-03.log", "2024-01-04.log"}},
      {5, {"2024-01-02.log", "2024-01-03.log", "2024-01-04.log"}},
      {3, {"2024-01-03.log", "2024-01-04.log"}},
      {6, {"2024-01-01.log", "2024-01-02.log", "2024-01-03.log", "2024-01-04.log"}},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.PlafondMo);
    DossierTemporaire d;
    const fs::path dossier = d / "Console";
    for (const char* nom : {"2024-01-01.log", "2024-01-02.log", "2024-01-03.log"})
      EcrireTexteFichier(dossier / nom, std::string(2 * 1048576, 'x'));
    EcrireTexteFichier(dossier / "autre.txt", std::string(1048576, 'y'));
    fs::create_directory(dossier / "sous.log");
    auto journal = CreerRef<TJournalEssai>("plafond", (dossier / ".log").string(), true, c.PlafondMo);
    journal->Courant = (dossier / "2024-01-04.log").string();
    journal->Tracer("entrée");
    EXPECT_EQ(journal->GetListeFichiers(), c.Restants);
    EXPECT_EQ(TexteFichier(dossier / "2024-01-04.log"), "#entete\r\nentrée\r\n");
    EXPECT_TRUE(fs::exists(dossier / "autre.txt"));
    // Once the file exists, further entries do not purge.
    journal->SetTailleMaxMo(1);
    journal->Tracer("suite");
    EXPECT_EQ(journal->GetListeFichiers(), c.Restants);
  }
}

TEST(CustomJournal, CheminsFichiers) {
  auto journal = CreerRef<TJournalEssai>("chemins", "C:\\Logs\\Console\\.log", false);
  const std::vector<std::pair<std::string, std::string>> cas{
      {"2024-03-01", "C:/Logs/Console/2024-03-01.log"},
      {"..", ""},
      {".", ""},
      {"", ""},
      {"../secret", ""},
      {"a/b", ""},
      {"a\\b", ""},
  };
  for (const auto& [nom, attendu] : cas) EXPECT_EQ(journal->GetCheminFichier(nom), attendu) << nom;
  EXPECT_EQ(journal->GetNomFichierCourant(), "C:/Logs/Console/.log");
}

TEST(CustomJournal, SupprimerFichierCourant) {
  DossierTemporaire d;
  auto journal = CreerRef<TJournalEssai>("courant", (d / ".log").string(), true);
  journal->Courant = (d / "2024-03-01.log").string();
  EcrireTexteFichier(d / "2024-02-29.log", "hier");
  journal->Tracer("un");
  journal->SetActif(false);
  journal->Tracer("ignorée");
  journal->SetActif(true);
  EXPECT_EQ(TexteFichier(d / "2024-03-01.log"), "#entete\r\nun\r\n");
  journal->SupprimerFichier("2024-03-01");
  EXPECT_FALSE(fs::exists(d / "2024-03-01.log"));
  // A name outside the folder is refused; a missing file is no error.
  journal->SupprimerFichier("../" + d.Chemin().filename().string() + "/2024-02-29");
  journal->SupprimerFichier("absent");
  EXPECT_EQ(TexteFichier(d / "2024-02-29.log"), "hier");
  journal->Tracer("deux");
  EXPECT_EQ(TexteFichier(d / "2024-03-01.log"), "#entete\r\ndeux\r\n");
}

TEST(CustomJournal, DossierImpossibleLaisseLesFichiers) {
  DossierTemporaire d;
  EcrireTexteFichier(d / "Console" / "2024-01-01.log", "avant");
  // A file where the period's folder should be.
  EcrireTexteFichier(d / "Console" / "2024", "bouchon");
  auto journal = CreerRef<TJournalEssai>("bloque", (d / "Console" / ".log").string(), true, 1);
  journal->Courant = (d / "Console" / "2024" / "2024-01-02.log").string();
  EXPECT_THROW(journal->Tracer("perdue"), Exception);
  EXPECT_EQ(TexteFichier(d / "Console" / "2024-01-01.log"), "avant");
  EXPECT_EQ(TexteFichier(d / "Console" / "2024"), "bouchon");
}

TEST(CustomJournal, Registre) {
  auto premier = CreerRef<TJournalEssai>("même", "/tmp/.log", false);
  {
    auto second = CreerRef<TJournalEssai>("même", "/tmp/.log", false);
    EXPECT_EQ(TCustomJournal::TrouverJournal("même"), second.get());
  }
  EXPECT_EQ(TCustomJournal::TrouverJournal("même"), nullptr);
  auto troisieme = CreerRef<TJournalEssai>("même", "/tmp/.log", false);
  premier = nullptr;
  EXPECT_EQ(TCustomJournal::TrouverJournal("même"), troisieme.get());
  EXPECT_EQ(TCustomJournal::TrouverJournal("aucun"), nullptr);
}

class TFournisseurEssai : public TObjetInterfacable, public virtual IFournisseurLogStatistiques {
  KORVO_CLASSE(TFournisseurEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IFournisseurLogStatistiques)
 public:
  TFournisseurEssai(std::string fichier, std::string repertoire)
      : TObjetInterfacable(true), FFichier(std::move(fichier)), FRepertoire(std::move(repertoire)) {}
  std::string GetFichierLogHier() override { return FFichier; }
  std::string GetNomRepertoire() override { return FRepertoire; }

 private:
  std::string FFichier;
  std::string FRepertoire;
};

bool gInterrompre = false;
bool Interrompre(const fs::path& temporaire) {
  if (!gInterrompre) return false;
  fs::remove(temporaire);
  return true;
}

TEST(ListeFournisseurLogStatistiques, TransfererLogHier) {
  DossierTemporaire d;
  EcrireTexteFichier(d / "logs" / "web.log", "web d'hier");
  EcrireTexteFichier(d / "logs" / "soap.log", "soap d'hier");
  EcrireTexteFichier(d / "bouchon", "un fichier");
  const fs::path stats = d / "stats";
  auto liste = CreerRef<TListeFournisseurLogStatistiques>("ServeurDonnees");
  EXPECT_EQ(liste->Ajouter(CreerRef<TFournisseurEssai>((d / "logs" / "absent.log").string(), "Absent").get()), 0);
  EXPECT_EQ(liste->Ajouter(CreerRef<TFournisseurEssai>((d / "logs" / "web.log").string(), "Web").get()), 1);
  // A folder that cannot be made: reported, the next provider still handled.
  EcrireTexteFichier(stats / "ServeurDonnees" / "Bloque", "un fichier");
  EXPECT_EQ(liste->Ajouter(CreerRef<TFournisseurEssai>((d / "logs" / "soap.log").string(), "Bloque").get()), 2);
  EXPECT_EQ(liste->Ajouter(CreerRef<TFournisseurEssai>((d / "logs" / "soap.log").string(), "Soap").get()), 3);
  EXPECT_EQ(liste->Ajouter(CreerRef<TJournauxEssai>(true).get()), -1);
  EXPECT_EQ(liste->GetNombre(), 4);

  {
    TJournalCapture capture;
    liste->TransfererLogHier(stats.string());
    EXPECT_EQ(TexteFichier(stats / "ServeurDonnees" / "Web" / "web.log"), "web d'hier");
    EXPECT_EQ(TexteFichier(stats / "ServeurDonnees" / "Soap" / "soap.log"), "soap d'hier");
    EXPECT_FALSE(fs::exists(stats / "ServeurDonnees" / "Absent"));
    ASSERT_EQ(capture.journaux->Evenements.size(), 1u);
    const TEvenementJournal& e = capture.journaux->Evenements[0];
    EXPECT_EQ(e.Categorie, "Base");
    EXPECT_EQ(e.Priorite, "Anomalie");
    EXPECT_EQ(e.Information, "Impossible de créer le répertoire " + (stats / "ServeurDonnees" / "Bloque").string());
    EXPECT_EQ(e.Detail, "TransfererLogHier");
    EXPECT_EQ(e.Niveau, 1u);
  }

  // A copy that fails before it is put in place leaves the previous copy whole.
  EcrireTexteFichier(d / "logs" / "web.log", "web d'aujourd'hui");
  gInterrompre = true;
  plateforme::DefinirInterruptionRemplacement(&Interrompre);
  {
    TJournalCapture capture;
    liste->TransfererLogHier(stats.string());
    plateforme::DefinirInterruptionRemplacement(nullptr);
    gInterrompre = false;
    EXPECT_EQ(TexteFichier(stats / "ServeurDonnees" / "Web" / "web.log"), "web d'hier");
    ASSERT_EQ(capture.journaux->Evenements.size(), 3u);
    EXPECT_EQ(capture.journaux->Evenements[0].Information, "Erreur de la copie du fichier " +
                                                               (d / "logs" / "web.log").string() + " vers " +
                                                               (stats / "ServeurDonnees" / "Web" / "web.log").string());
  }
  EXPECT_EQ(TexteFichier(d / "logs" / "web.log"), "web d'aujourd'hui");

  auto web = liste->GetFournisseur(1);
  EXPECT_EQ(liste->Enlever(web.get()), 1);
  EXPECT_EQ(liste->Enlever(web.get()), -1);
  EXPECT_EQ(liste->GetNombre(), 3);
  EXPECT_FALSE(liste->GetFournisseur(3));
}

}  // namespace
}  // namespace korvo::tests
