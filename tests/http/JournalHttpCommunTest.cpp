// The console's journals: the XML event journal's entries (values escaped, the file well formed for xmllint after
// every entry, a failed write leaving it as it was), the request/response trace, the network-library trace, the
// simple periodic journal, yesterday's files for the statistics, and the journal list's saved states.

#include "http/JournalHttpCommun.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "DossierTemporaire.h"
#include "FichiersEssai.h"
#include "InjecteursFichiers.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "Librairies/LibrairiesKorvo/Parametres/PersistanceParametresApplicatif.h"
#include "http/EchangeConnexionHttp.h"
#include "http/EvenementConnexion.h"
#include "http/EvenementICS.h"
#include "http/GestionnaireJournauxHttp.h"
#include "http/ListeJournauxHttp.h"

namespace korvo::tests {
namespace {

namespace fs = std::filesystem;

TDateTime Horloge() { return EncoderDateHeure(2026, 3, 5, 14, 7, 9, 0); }

// An exchange read from its bytes, from the peer `pair`.
TProprio<TEchangeConnexionHttp> Echange(const std::string& brut, const std::string& pair = "10.1.2.3") {
  auto echange = CreerProprio<TEchangeConnexionHttp>(std::string("/zk"));
  EXPECT_EQ(echange->LireRequete(reinterpret_cast<const uint8_t*>(brut.data()), brut.size(), 1 << 20),
            TypeResultatLectureRequete::Complete);
  echange->DecoderRequete(true);
  sockaddr_in locale{}, client{};
  locale.sin_family = client.sin_family = AF_INET;
  inet_pton(AF_INET, "127.0.0.1", &locale.sin_addr);
  EXPECT_EQ(inet_pton(AF_INET, pair.c_str(), &client.sin_addr), 1);
  echange->SetAdresses(reinterpret_cast<sockaddr*>(&locale), sizeof locale, reinterpret_cast<sockaddr*>(&client),
                       sizeof client);
  return echange;
}

// xmllint's verdict on the file; empty when it is well formed.
std::string VerdictXmllint(const fs::path& chemin) {
  const std::string sortie = (chemin.parent_path() / "xmllint.txt").string();
  const int code = std::system(("xmllint --noout '" + chemin.string() + "' >'" + sortie + "' 2>&1").c_str());
  const std::string texte = TexteFichier(sortie);
  fs::remove(sortie);
  return code == 0 ? std::string() : texte.empty() ? "xmllint a échoué" : texte;
}

bool XmllintPresent() { return std::system("command -v xmllint >/dev/null 2>&1") == 0; }

TRef<TJournalHttpEvenementsStats> JournalEvenements(const fs::path& dossier, bool quotidien = true) {
  auto journal = CreerRef<TJournalHttpEvenementsStats>("Console_Evenements", "", false, 0, quotidien,
                                                       (dossier / "Evenements" / ".log").string());
  journal->DefinirHorloge(Horloge);
  journal->SetActif(true);
  return journal;
}

TEST(JournalHttpEvenements, EntreesBienFormees) {
  if (!XmllintPresent()) GTEST_SKIP() << "xmllint absent (paquet libxml2-utils) : vérification XML non faite";
  struct TCas {
    const char* Quoi;
    std::string Requete;
    int32_t Statut;
    std::string NomAppel, Erreur, Message;
    uint32_t Session, Ordre;
    std::string Attendu;
  };
  const std::string get = "GET /zk/index.html?x=1 HTTP/1.1\r\nHost: h\r\n\r\n";
  const std::vector<TCas> cas{
      {"fichier servi", get, 200, "index.html", "", "", 0, 0,
       R"(<E H="14:07:09" IP="10.1.2.3" M="GET" A="index.html" />)"},
      {"introuvable", "GET /zk/dossier/absent.js HTTP/1.1\r\nHost: h\r\n\r\n", 404, "", "", "", 0, 0,
       R"(<E H="14:07:09" IP="10.1.2.3" M="GET" URI="\\dossier\\absent.js" S="404" />)"},
      {"proxy, session",
       "POST /zk/ HTTP/1.1\r\nHost: h\r\nX-Forwarded-For: 192.168.0.9, 10.0.0.1\r\n"
       "Content-Length: 0\r\n\r\n",
       200, "GetEtatServeur", "", "", 7, 12,
       R"(<E H="14:07:09" IP="10.1.2.3" M="POST" X="192.168.0.9? 10.0.0.1" NS="7" NO="12" A="GetEtatServeur" />)"},
      {"erreur avec balisage", get, 500, "", "EAccessViolation", "\"/><x y=\"1\">&amp; <z>", 0, 0,
       R"(<E H="14:07:09" IP="10.1.2.3" M="GET" URI="\\index.html" S="500" ERR="EAccessViolation" )"
       R"(E="&quot;/&gt;&lt;x y=&quot;1&quot;&gt;&amp;amp; &lt;z&gt;" />)"},
      {"message illisible", get, 500, "",
       "a\x01"
       "b\tc",
       "ligne\r\nsuite \xE9t\xC3\xA9", 0, 0,
       R"(<E H="14:07:09" IP="10.1.2.3" M="GET" URI="\\index.html" S="500" ERR="a?b&#9;c" )"
       "E=\"ligne&#13;&#10;suite ?t\xC3\xA9\" />"},
  };
  DossierTemporaire d;
  auto journal = JournalEvenements(d.Chemin());
  const fs::path fichier = d / "Evenements" / "2026-03-05.log";
  TGestionnaireJournauxHttp gestionnaire;
  gestionnaire.AjouterJournal(journal.get());
  std::string entrees;
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Quoi);
    auto echange = Echange(c.Requete);
    echange->SetStatut(c.Statut);
    TSuiviConnexionHttp* suivi = echange->GetSuivi();
    suivi->NomAppel = c.NomAppel;
    suivi->Erreur = c.Erreur;
    suivi->MessageException = c.Message;
    suivi->NumeroSession = c.Session;
    suivi->NumeroOrdre = c.Ordre;
    gestionnaire.EnregistrerPuisLibererEvenement(std::make_unique<TEnvoiReponseHttp>(echange.get()));
    entrees += c.Attendu;
    EXPECT_EQ(TexteFichier(fichier),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?><?xml-stylesheet href=\"Journaux/Console_Evenements.xsl\" "
              "type=\"text/xsl\"?><Console_Evenements>\r\n" +
                  entrees + "\r\n</Console_Evenements>");
    EXPECT_EQ(VerdictXmllint(fichier), "");
    // The tracking record is reset once written.
    EXPECT_EQ(suivi->NomAppel, "");
    EXPECT_EQ(suivi->NumeroSession, 0u);
  }
  // The activation events are taken and write nothing; the traces' events are not taken.
  EXPECT_TRUE(journal->EstConcernePar(std::make_unique<TEvenementHttp>(GEH_Desativation).get()));
  EXPECT_FALSE(journal->EstConcernePar(std::make_unique<TEvenementICS>("x").get()));
  gestionnaire.EnregistrerPuisLibererEvenement(std::make_unique<TEvenementHttp>(GEH_Activation));
  EXPECT_EQ(VerdictXmllint(fichier), "");
  EXPECT_EQ(journal->GetTypeMIME(), "text/xml");
  EXPECT_EQ(journal->GetListeFichiers(), std::vector<std::string>{"2026-03-05.log"});
}

TEST(JournalHttpEvenements, EcritureEnEchecLaisseLeFichier) {
  DossierTemporaire d;
  auto journal = JournalEvenements(d.Chemin());
  const fs::path fichier = d / "Evenements" / "2026-03-05.log";
  auto echange = Echange("GET /zk/a.html HTTP/1.1\r\nHost: h\r\n\r\n");
  echange->SetStatut(200);
  journal->EnregistrerEvenement(std::make_unique<TEnvoiReponseHttp>(echange.get()).get());
  const std::string avant = TexteFichier(fichier);
  ASSERT_NE(avant, "");
  {
    // Call 1 opens the file, call 2 writes the entry: half of it reaches the disk, then the disk is full.
    TPanneAppel panne(2);
    journal->EnregistrerEvenement(std::make_unique<TEnvoiReponseHttp>(echange.get()).get());
    EXPECT_TRUE(panne.PanneSurvenue());
  }
  EXPECT_EQ(TexteFichier(fichier), avant);
  {
    // The open itself fails: nothing is written, nothing raised.
    TPanneAppel panne(1);
    journal->EnregistrerEvenement(std::make_unique<TEnvoiReponseHttp>(echange.get()).get());
  }
  EXPECT_EQ(TexteFichier(fichier), avant);
  journal->EnregistrerEvenement(std::make_unique<TEnvoiReponseHttp>(echange.get()).get());
  const std::string entree = R"(<E H="14:07:09" IP="10.1.2.3" M="GET" URI="\\a.html" />)";
  EXPECT_EQ(TexteFichier(fichier), avant.substr(0, avant.size() - 23) + entree + "\r\n</Console_Evenements>");
}

TEST(JournalHttpEvenements, FichierCoupeSeulementAllonge) {
  // A file cut short (no footer) keeps every byte: the entry and the footer follow it.
  DossierTemporaire d;
  auto journal = JournalEvenements(d.Chemin());
  const fs::path fichier = d / "Evenements" / "2026-03-05.log";
  fs::create_directories(fichier.parent_path());
  std::ofstream(fichier, std::ios::binary) << "<?xml version=\"1.0\"?><Console_Evenements>\r\n<E H=\"1\" />";
  auto echange = Echange("GET /zk/a.html HTTP/1.1\r\nHost: h\r\n\r\n");
  echange->SetStatut(200);
  journal->EnregistrerEvenement(std::make_unique<TEnvoiReponseHttp>(echange.get()).get());
  EXPECT_EQ(TexteFichier(fichier),
            "<?xml version=\"1.0\"?><Console_Evenements>\r\n<E H=\"1\" />"
            R"(<E H="14:07:09" IP="10.1.2.3" M="GET" URI="\\a.html" />)"
            "\r\n</Console_Evenements>");
}

TEST(JournalHttpEvenements, FichiersDesDates) {
  DossierTemporaire d;
  auto quotidien = JournalEvenements(d.Chemin());
  quotidien->SetNomRepertoire("EvenementsConsole");
  EXPECT_EQ(quotidien->GetNomFichierCourant(), (d / "Evenements" / "2026-03-05.log").string());
  EXPECT_EQ(quotidien->GetFichierLogHier(), (d / "Evenements" / "2026-03-04.log").string());
  EXPECT_EQ(quotidien->GetNomRepertoire(), "EvenementsConsole");
  auto mensuel = CreerRef<TJournalHttpPeriodiqueSimpleStats>("mensuel", true, 0, false, false, false,
                                                             (d / "Mensuel" / ".txt").string());
  mensuel->DefinirHorloge([] { return EncoderDateHeure(2026, 3, 1, 0, 30, 0, 0); });
  EXPECT_EQ(mensuel->GetNomFichierCourant(), (d / "Mensuel" / "2026-03.txt").string());
  EXPECT_EQ(mensuel->GetFichierLogHier(), (d / "Mensuel" / "2026-02.txt").string());
  auto prefixe = CreerRef<TTraceHttpCommun>("prefixe", "trace_", true, 0, true, (d / ".txt").string());
  prefixe->DefinirHorloge(Horloge);
  EXPECT_EQ(prefixe->GetNomFichierCourant(), (d / "trace_2026-03-05.txt").string());
  EXPECT_EQ(prefixe->GetTypeMIME(), "text/plain");
  EXPECT_FALSE(prefixe->GetActif());
}

TEST(JournalHttp, TexteDate) {
  const std::vector<std::pair<std::string, bool>> cas{
      {"2026-03-05", true}, {"2026-03", true},         {"2024-02-29", true},  {"2026-02-29", false},
      {"2026-13", false},   {"2026-00-10", false},     {"2026-3-5", false},   {"../../x", false},
      {"", false},          {"2026-03-05.log", false}, {"2026_03_05", false}, {"/2026-03", false},
  };
  for (const auto& [texte, attendu] : cas) EXPECT_EQ(EstTexteDateJournal(texte), attendu) << texte;
  EXPECT_EQ(TexteDateJournal(Horloge(), true), "2026-03-05");
  EXPECT_EQ(TexteDateJournal(Horloge(), false), "2026-03");
}

TEST(TraceHttpCommun, RequeteEtReponse) {
  DossierTemporaire d;
  auto trace = CreerRef<TTraceHttpCommun>("Console_Traces", "", true, 0, true, (d / "Traces" / ".txt").string());
  trace->DefinirHorloge(Horloge);
  trace->SetActif(true);
  TGestionnaireJournauxHttp gestionnaire;
  gestionnaire.AjouterJournal(trace.get());
  auto echange = Echange("POST /zk/upload?n=1 HTTP/1.1\r\nHost: h\r\nContent-Length: 2\r\n\r\nA\xE9");
  gestionnaire.EnregistrerPuisLibererEvenement(std::make_unique<TReceptionEnteteRequeteHttp>(echange.get()));
  gestionnaire.EnregistrerPuisLibererEvenement(std::make_unique<TReceptionDonneesRequeteHttp>(echange.get()));
  echange->SetFluxContenu(std::make_unique<TBytesStream>(std::vector<uint8_t>{'o', 'k', ' ', 0xC3, 0xA9, '!'}));
  echange->GetFluxContenu()->Seek(2, TOrigineFlux::Debut);
  gestionnaire.EnregistrerPuisLibererEvenement(std::make_unique<TEnvoiReponseHttp>(echange.get(), "HTTP/1.1 200 OK"));
  // The reply's stream is left where it was.
  EXPECT_EQ(echange->GetFluxContenu()->GetPosition(), 2);
  const std::string numero = std::to_string(echange->GetNumero());
  const std::string attendu = "14:07:09 (#" + numero + "), " + std::string(49, '<') +
                              "\r\nPOST /zk/upload?n=1 HTTP/1.1\r\nA.\r\n14:07:09 (#" + numero + "), " +
                              std::string(49, '>') + "\r\nHTTP/1.1 200 OK\r\nok .!\r\n";
  EXPECT_EQ(TexteFichier(d / "Traces" / "2026-03-05.txt"), attendu);

  // A reply without stream: its text; the routing URL "Trace" is never traced.
  auto sansFlux = Echange("GET /zk/x HTTP/1.1\r\nHost: h\r\n\r\n");
  sansFlux->SetTexteReponse("texte");
  gestionnaire.EnregistrerPuisLibererEvenement(std::make_unique<TEnvoiReponseHttp>(sansFlux.get()));
  auto tracee = Echange("GET /zk/trace HTTP/1.1\r\nHost: h\r\n\r\n");
  tracee->SetUrl("TRACE");
  gestionnaire.EnregistrerPuisLibererEvenement(std::make_unique<TReceptionEnteteRequeteHttp>(tracee.get()));
  EXPECT_EQ(
      TexteFichier(d / "Traces" / "2026-03-05.txt"),
      attendu + "14:07:09 (#" + std::to_string(sansFlux->GetNumero()) + "), " + std::string(49, '>') + "\r\ntexte\r\n");
  EXPECT_FALSE(trace->EstConcernePar(std::make_unique<TEvenementHttp>(GEH_Activation).get()));
}

TEST(TraceHttpICS, UneLigneParMessage) {
  DossierTemporaire d;
  auto trace = CreerRef<TTraceHttpICS>("Console_TracesICS", "", true, 0, true, (d / ".txt").string());
  trace->DefinirHorloge(Horloge);
  trace->SetActif(true);
  TGestionnaireJournauxHttp gestionnaire;
  gestionnaire.AjouterJournal(trace.get());
  gestionnaire.EnregistrerPuisLibererEvenement(std::make_unique<TEvenementICS>("connexion fermée"));
  gestionnaire.EnregistrerPuisLibererEvenement(std::make_unique<TEvenementHttp>(GEH_Reponse));
  EXPECT_EQ(TexteFichier(d / "2026-03-05.txt"), "14:07:09 : connexion fermée\r\n");
}

TEST(TraceHttpICS, EcritureEnEchecLaisseLeFichier) {
  DossierTemporaire d;
  auto trace = CreerRef<TTraceHttpICS>("Console_TracesICS", "", true, 0, true, (d / ".txt").string());
  trace->DefinirHorloge(Horloge);
  trace->SetActif(true);
  trace->EnregistrerEvenement(std::make_unique<TEvenementICS>("un").get());
  {
    // Half of the line reaches the disk, then the write fails: the half line is taken back.
    TPanneAppel panne(2);
    trace->EnregistrerEvenement(std::make_unique<TEvenementICS>("perdu").get());
    EXPECT_TRUE(panne.PanneSurvenue());
  }
  trace->EnregistrerEvenement(std::make_unique<TEvenementICS>("deux").get());
  EXPECT_EQ(TexteFichier(d / "2026-03-05.txt"), "14:07:09 : un\r\n14:07:09 : deux\r\n");
}

TEST(JournalHttpPeriodiqueSimple, LignesEtActivation) {
  struct TCas {
    bool NoterActivation, Horodater;
    std::string Attendu;
  };
  const std::string h = "05/03/2026 14:07:09:000 : ";
  const std::vector<TCas> cas{
      {true, true, h + "Trace activée\r\n" + h + "  ligne\r\n" + h + "  Trace désactivée\r\n"},
      {true, false, "Trace activée\r\n  ligne\r\n  Trace désactivée\r\n"},
      {false, true, h + "  ligne\r\n"},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Attendu);
    DossierTemporaire d;
    auto journal = CreerRef<TJournalHttpPeriodiqueSimple>("simple", true, 0, c.NoterActivation, c.Horodater, true,
                                                          (d / ".log").string());
    journal->DefinirHorloge(Horloge);
    journal->SetActif(false);  // no change: nothing noted
    journal->SetActif(true);
    journal->SetActif(true);
    journal->SetIndentation(2);
    journal->Tracer("ligne");
    journal->SetActif(false);
    journal->Tracer("ignorée");
    EXPECT_EQ(TexteFichier(d / "2026-03-05.log"), c.Attendu);
  }
}

class ListeJournauxHttp : public ::testing::Test {
 protected:
  TRef<TPersistanceParametresApplicatif> Parametres() {
    return TRef<TPersistanceParametresApplicatif>(CreerRef<TPersistanceParametresApplicatif>(
        dossier.Chemin().string(), nullptr, TypeVersion::Create({11, 0, 5, 0}, "ZEKORA"), "Serveur.xcfg"));
  }
  TRef<TTraceHttpICS> Trace(const std::string& nom = "Console_TracesICS") {
    return CreerRef<TTraceHttpICS>(nom, "", true, 0, true, (dossier / ".txt").string());
  }
  DossierTemporaire dossier;
};

TEST_F(ListeJournauxHttp, EtatSauvegarde) {
  struct TCas {
    const char* Quoi;
    bool Actif;
    std::string Noeud;
  };
  const std::vector<TCas> cas{
      {"actif", true, "<TRACES_ICS VERSION=\"1\"><ACTIF>1</ACTIF></TRACES_ICS>"},
      {"inactif", false, "<TRACES_ICS VERSION=\"1\"/>"},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Quoi);
    {
      TListeJournauxHttp liste(Parametres().get());
      auto trace = Trace();
      liste.AjouterJournal(trace.get(), "TRACES_ICS");
      trace->SetActif(c.Actif);
      EXPECT_TRUE(liste.Ecrire("Console_TracesICS"));
    }
    auto parametres = Parametres();
    TNoeudXml section;
    int32_t version = 0;
    bool depuisModele = false;
    ASSERT_TRUE(parametres->LireSectionParametres("TRACES_ICS", section, version, depuisModele));
    EXPECT_EQ(section.Xml(), c.Noeud);
    TListeJournauxHttp liste(parametres.get());
    auto trace = Trace();
    trace->SetActif(!c.Actif);
    liste.AjouterJournal(trace.get(), "TRACES_ICS");
    EXPECT_EQ(trace->GetActif(), c.Actif);
  }
}

// Files of this process may not grow past `octets` while it lives (a full disk): writes beyond fail with EFBIG.
class TLimiteTailleFichiers {
 public:
  explicit TLimiteTailleFichiers(rlim_t octets) : FSignal(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &FAvant);
    rlimit limite = FAvant;
    limite.rlim_cur = octets;
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
  }
  ~TLimiteTailleFichiers() {
    setrlimit(RLIMIT_FSIZE, &FAvant);
    std::signal(SIGXFSZ, FSignal);
  }
  TLimiteTailleFichiers(const TLimiteTailleFichiers&) = delete;
  TLimiteTailleFichiers& operator=(const TLimiteTailleFichiers&) = delete;

 private:
  rlimit FAvant{};
  void (*FSignal)(int);
};

TEST_F(ListeJournauxHttp, SauvegardeEnEchec) {
  {
    TListeJournauxHttp liste(Parametres().get());
    auto trace = Trace();
    liste.AjouterJournal(trace.get(), "TRACES_ICS");
    EXPECT_TRUE(liste.Ecrire("Console_TracesICS"));
  }
  const std::string avant = TexteFichier(dossier / "Serveur.xcfg");
  ASSERT_NE(avant, "");
  TListeJournauxHttp liste(Parametres().get());
  auto trace = Trace();
  liste.AjouterJournal(trace.get(), "TRACES_ICS");
  trace->SetActif(true);
  {
    TLimiteTailleFichiers disquePlein(16);
    // The failure is reported, and the settings file stays as it was.
    EXPECT_FALSE(liste.Ecrire("Console_TracesICS"));
  }
  EXPECT_EQ(TexteFichier(dossier / "Serveur.xcfg"), avant);
  EXPECT_TRUE(liste.Ecrire("Console_TracesICS"));
  EXPECT_NE(TexteFichier(dossier / "Serveur.xcfg").find("<ACTIF>1</ACTIF>"), std::string::npos);
}

TEST_F(ListeJournauxHttp, LectureDesValeurs) {
  const std::vector<std::pair<std::string, bool>> cas{
      {"1", true}, {"2", true}, {" 3 ", true}, {"0", false}, {"-1", false}, {"oui", false}, {"", false},
  };
  for (const auto& [texte, actif] : cas) {
    SCOPED_TRACE(texte);
    auto parametres = Parametres();
    TNoeudXml section;
    parametres->EcrireSectionParametres("TRACES_ICS", 1, section, true);
    section.AjouterEnfant(section.Document()->CreerElement("ACTIF")).SetTexte(texte);
    TListeJournauxHttp liste(parametres.get());
    auto trace = Trace();
    trace->SetActif(!actif);
    liste.AjouterJournal(trace.get(), "TRACES_ICS");
    EXPECT_EQ(trace->GetActif(), actif);
  }
}

TEST_F(ListeJournauxHttp, NomsEtOrdre) {
  TListeJournauxHttp liste(nullptr);
  auto a = Trace("A"), b = Trace("B"), autreA = Trace("A");
  a->SetActif(true);
  liste.AjouterJournal(b.get(), "");
  liste.AjouterJournal(a.get(), "NOEUD");  // no settings: the state stays
  liste.AjouterJournal(autreA.get(), "");  // a name already there: ignored
  const auto journaux = liste.GetListeJournaux();
  ASSERT_EQ(journaux.size(), 2u);
  EXPECT_EQ(journaux[0].get(), static_cast<IAdministrationJournal*>(b.get()));
  EXPECT_EQ(journaux[1].get(), static_cast<IAdministrationJournal*>(a.get()));
  EXPECT_EQ(liste.GetJournal("A").get(), static_cast<IAdministrationJournal*>(a.get()));
  EXPECT_EQ(liste.GetJournal(""), nullptr);
  EXPECT_EQ(liste.GetJournal("C"), nullptr);
  EXPECT_TRUE(a->GetActif());
  EXPECT_TRUE(liste.Ecrire("A"));
}

}  // namespace
}  // namespace korvo::tests
