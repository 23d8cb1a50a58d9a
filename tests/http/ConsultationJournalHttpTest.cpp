// The local journal viewer: the list, switching, the file list, a file sent as it is, erasing; dates only, files of
// the journal's own folder only, everything written HTML-encoded, the clients other than the server itself
// refused, and the token hook on its action links.

#include "http/TraitementRequeteConsultationJournalHttp.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "DossierTemporaire.h"
#include "FichiersEssai.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "Librairies/LibrairiesKorvo/Parametres/PersistanceParametresApplicatif.h"
#include "http/EchangeConnexionHttp.h"
#include "http/JournalHttpCommun.h"

namespace korvo::tests {
namespace {

namespace fs = std::filesystem;

TProprio<TEchangeConnexionHttp> Requete(const std::string& url, const std::string& pair = "127.0.0.1",
                                        const std::string& xForwardedFor = {}) {
  std::string brut = "GET " + url + " HTTP/1.1\r\nHost: h\r\n";
  if (!xForwardedFor.empty()) brut += "X-Forwarded-For: " + xForwardedFor + "\r\n";
  brut += "\r\n";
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
  echange->SetStatut(200);
  return echange;
}

std::string Corps(IConnexionHttp* connexion) {
  TStream* flux = connexion->GetFluxContenu();
  if (!flux) return {};
  flux->Seek(0, TOrigineFlux::Debut);
  std::string octets(static_cast<size_t>(flux->GetSize()), '\0');
  flux->Read(octets.data(), static_cast<int64_t>(octets.size()));
  return octets;
}

const std::string kXml = "<?xml version=\"1.0\"?><Console_Evenements>\r\n<E H=\"1\" />\r\n</Console_Evenements>";

class ConsultationJournalHttp : public ::testing::Test {
 protected:
  ConsultationJournalHttp()
      : parametres(CreerRef<TPersistanceParametresApplicatif>(
            dossier.Chemin().string(), nullptr, TypeVersion::Create({11, 0, 5, 0}, "ZEKORA"), "Serveur.xcfg")),
        evenements(CreerRef<TJournalHttpEvenements>("Console_Evenements", "", false, 0, true,
                                                    (dossier / "Evenements" / ".log").string())),
        traces(CreerRef<TTraceHttpCommun>("Console_Traces", "", true, 0, true, (dossier / "Traces" / ".txt").string())),
        ics(CreerRef<TTraceHttpICS>("Console_TracesICS", "", true, 0, true, (dossier / "ICS" / ".txt").string())),
        liste(parametres.get()),
        consultation(&liste) {
    liste.AjouterJournal(evenements.get(), "");
    liste.AjouterJournal(traces.get(), "");
    liste.AjouterJournal(ics.get(), "TRACES_ICS");
    EcrireTexteFichier(dossier / "Evenements" / "2026-03-05.log", kXml);
    EcrireTexteFichier(dossier / "Traces" / "2026-03-04.txt", "quatre");
    EcrireTexteFichier(dossier / "Traces" / "2026-03-05.txt", "cinq");
    EcrireTexteFichier(dossier / "Traces" / "notes perso.txt", "cachée");
    EcrireTexteFichier(dossier / "secret.txt", "hors du dossier");
  }

  TProprio<TEchangeConnexionHttp> Consulter(const std::string& requete, const std::string& pair = "127.0.0.1",
                                            const std::string& xForwardedFor = {}) {
    auto echange = Requete("/zk/log.html" + requete, pair, xForwardedFor);
    consultation.VerifierEtComposerReponse(echange.get());
    return echange;
  }

  DossierTemporaire dossier;
  TRef<TPersistanceParametresApplicatif> parametres;
  TRef<TJournalHttpEvenements> evenements;
  TRef<TTraceHttpCommun> traces;
  TRef<TTraceHttpICS> ics;
  TListeJournauxHttp liste;
  TTraitementRequeteConsultationJournalHttp consultation;
};

const std::string kListe =
    "<B>Journaux disponibles : </B><BR>"
    "- <a href=\"/zk/log.html?n=Console_Evenements\"><B>Console_Evenements</B></a> - Le journal est désactivé.<BR>"
    "- <a href=\"/zk/log.html?n=Console_Traces\"><B>Console_Traces</B></a> - Le journal est %s"
    "<BR>"
    "- <a href=\"/zk/log.html?n=Console_TracesICS\"><B>Console_TracesICS</B></a> - Le journal est désactivé. "
    "Cliquez <a href=\"/zk/log.html?n=Console_TracesICS&amp;a=activer\">ici</a> pour l'activer.<BR>";

std::string Liste(bool tracesActives) {
  const std::string etat =
      tracesActives ? "activé. Cliquez <a href=\"/zk/log.html?n=Console_Traces&amp;a=desactiver\">ici</a> pour le "
                      "désactiver."
                    : "désactivé. Cliquez <a href=\"/zk/log.html?n=Console_Traces&amp;a=activer\">ici</a> pour "
                      "l'activer.";
  std::string page = kListe;
  page.replace(page.find("%s"), 2, etat);
  return page;
}

TEST_F(ConsultationJournalHttp, CinqAdresses) {
  struct TCas {
    const char* Requete;
    int32_t Statut;
    std::string Corps;
    bool TracesActives;
    bool FichierDu5;
  };
  const std::string lien = "/zk/log.html?n=Console_Traces";
  const std::vector<TCas> cas{
      {"", 200, Liste(false), false, true},
      {"?n=Console_Traces&a=activer", 200, Liste(true), true, true},
      {"?n=Console_Traces&a=effacer&d=2026-03-05", 200,
       "Journal : <B>Console_Traces</B><BR>- <a href=\"" + lien +
           "&amp;d=2026-03-04\">log du 2026-03-04</a> (<a href=\"" + lien +
           "&amp;a=effacer&amp;d=2026-03-04\">effacer</a> ce log)<BR><BR><a href=\"/zk/log.html\">Revenir aux "
           "journaux</a>",
       true, false},
      {"?n=Console_Evenements&d=2026-03-05", 200, kXml, true, false},
      {"?a=activer", 200, Liste(true), true, false},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Requete);
    auto echange = Consulter(c.Requete);
    EXPECT_EQ(echange->GetStatut(), c.Statut);
    EXPECT_EQ(Corps(echange.get()), c.Corps);
    EXPECT_EQ(traces->GetActif(), c.TracesActives);
    EXPECT_EQ(fs::exists(dossier / "Traces" / "2026-03-05.txt"), c.FichierDu5);
  }
  auto fichier = Consulter("?n=Console_Evenements&d=2026-03-05");
  EXPECT_EQ(fichier->GetTypeContenu(), "text/xml");
  EXPECT_EQ(fichier->GetCharset(), "UTF-8");
  EXPECT_EQ(consultation.NomCourant(), "Console_Evenements");
  // The switch of the ICS trace survives a restart; the others have no node.
  Consulter("?n=Console_TracesICS&a=activer");
  TListeJournauxHttp relue(parametres.get());
  auto autreIcs = CreerRef<TTraceHttpICS>("Console_TracesICS", "", true, 0, true, (dossier / "ICS" / ".txt").string());
  relue.AjouterJournal(autreIcs.get(), "TRACES_ICS");
  EXPECT_TRUE(autreIcs->GetActif());
}

TEST_F(ConsultationJournalHttp, Refus) {
  fs::create_symlink(dossier / "secret.txt", dossier / "Traces" / "2026-03-06.txt");
  struct TCas {
    const char* Quoi;
    std::string Requete;
    std::string Pair, XForwardedFor;
    int32_t Statut;
  };
  const std::vector<TCas> cas{
      {"remontée", "?n=Console_Traces&d=../../x", "127.0.0.1", "", 404},
      {"remontée encodée", "?n=Console_Traces&d=..%2F..%2Fsecret", "127.0.0.1", "", 404},
      {"date puis remontée", "?n=Console_Traces&d=2026-03-05/../../secret", "127.0.0.1", "", 404},
      {"chemin absolu", "?n=Console_Traces&d=/etc/passwd", "127.0.0.1", "", 404},
      {"date mal écrite", "?n=Console_Traces&d=2026-3-4", "127.0.0.1", "", 404},
      {"nom non daté", "?n=Console_Traces&d=notes%20perso", "127.0.0.1", "", 404},
      {"lien hors du dossier", "?n=Console_Traces&d=2026-03-06", "127.0.0.1", "", 404},
      {"date sans fichier", "?n=Console_Traces&d=2026-03-07", "127.0.0.1", "", 404},
      {"journal inconnu", "?n=Inconnu", "127.0.0.1", "", 404},
      {"journal inconnu, date", "?n=Inconnu&d=2026-03-05", "127.0.0.1", "", 404},
      {"action inconnue", "?n=Console_Traces&a=purger", "127.0.0.1", "", 406},
      {"autre client", "", "10.0.0.2", "", 403},
      {"X-Forwarded-For d'un pair quelconque", "?n=Console_Traces&d=2026-03-05", "10.0.0.2", "127.0.0.1", 403},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Quoi);
    auto echange = Consulter(c.Requete, c.Pair, c.XForwardedFor);
    EXPECT_EQ(echange->GetStatut(), c.Statut);
    EXPECT_EQ(Corps(echange.get()).find("hors du dossier"), std::string::npos);
  }
  // Nothing erased with a path for a date, nor for a journal the viewer may not administer.
  Consulter("?n=Console_Traces&a=effacer&d=../secret");
  auto nonAdministrable = Consulter("?n=Console_Evenements&a=effacer&d=2026-03-05");
  EXPECT_EQ(nonAdministrable->GetStatut(), 200);
  EXPECT_EQ(Corps(nonAdministrable.get()),
            "Journal : <B>Console_Evenements</B><BR>- <a href=\"/zk/log.html?n=Console_Evenements&amp;d=2026-03-05\">"
            "log du 2026-03-05</a><BR><BR><a href=\"/zk/log.html\">Revenir aux journaux</a>");
  EXPECT_EQ(TexteFichier(dossier / "secret.txt"), "hors du dossier");
  EXPECT_EQ(TexteFichier(dossier / "Evenements" / "2026-03-05.log"), kXml);
  EXPECT_FALSE(traces->GetActif());
}

TEST_F(ConsultationJournalHttp, JetonDesActions) {
  consultation.DefinirJeton([](IConnexionHttp*) { return std::string("&jeton=j%2B1"); },
                            [](IConnexionHttp* c) { return c->GetParametre("jeton") == "j+1"; });
  struct TCas {
    const char* Requete;
    int32_t Statut;
    bool TracesActives;
  };
  const std::vector<TCas> cas{
      {"?n=Console_Traces&a=activer", 403, false},
      {"?n=Console_Traces&a=activer&jeton=autre", 403, false},
      {"?n=Console_Traces&a=effacer&d=2026-03-05", 403, false},
      {"?n=Console_Traces&a=activer&jeton=j%2B1", 200, true},
      {"?n=Console_Traces&d=2026-03-05", 200, true},
      {"", 200, true},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Requete);
    auto echange = Consulter(c.Requete);
    EXPECT_EQ(echange->GetStatut(), c.Statut);
    EXPECT_EQ(traces->GetActif(), c.TracesActives);
  }
  EXPECT_TRUE(fs::exists(dossier / "Traces" / "2026-03-05.txt"));
  // The action links carry the token; the others do not.
  const std::string liste = Corps(Consulter("").get());
  EXPECT_NE(liste.find("?n=Console_Traces&amp;a=desactiver&amp;jeton=j%2B1\">"), std::string::npos);
  EXPECT_NE(liste.find("?n=Console_Traces\"><B>"), std::string::npos);
  const std::string fichiers = Corps(Consulter("?n=Console_Traces").get());
  EXPECT_NE(fichiers.find("&amp;a=effacer&amp;d=2026-03-04&amp;jeton=j%2B1\">effacer"), std::string::npos);
  EXPECT_NE(fichiers.find("&amp;d=2026-03-04\">log du"), std::string::npos);
}

TEST_F(ConsultationJournalHttp, TexteEncode) {
  auto etrange = CreerRef<TTraceHttpCommun>("<i>\"x&y", "", false, 0, true, (dossier / "Etrange" / ".txt").string());
  liste.AjouterJournal(etrange.get(), "");
  const std::string page = Corps(Consulter("").get());
  EXPECT_NE(page.find("<a href=\"/zk/log.html?n=%3Ci%3E%22x%26y\"><B>&lt;i&gt;&quot;x&amp;y</B></a>"),
            std::string::npos);
  // The request's own path is written back encoded.
  auto echange = Requete("/zk/log.html%22%3E%3Cscript%3E");
  consultation.VerifierEtComposerReponse(echange.get());
  const std::string renvoyee = Corps(echange.get());
  EXPECT_EQ(renvoyee.find("<script>"), std::string::npos);
  EXPECT_NE(renvoyee.find("href=\"/zk/log.html&quot;&gt;&lt;script&gt;?n=Console_Traces\""), std::string::npos);
  // No journal at all.
  TListeJournauxHttp vide(nullptr);
  TTraitementRequeteConsultationJournalHttp sansJournaux(&vide);
  auto rien = Requete("/zk/log.html?n=");
  sansJournaux.VerifierEtComposerReponse(rien.get());
  EXPECT_EQ(Corps(rien.get()), "Aucun journaux trouvé");
  // A journal without files.
  EXPECT_EQ(Corps(Consulter("?n=Console_TracesICS").get()),
            "Journal : <B>Console_TracesICS</B><BR>Aucun fichier trouvé<BR><a href=\"/zk/log.html\">Revenir aux "
            "journaux</a>");
}

}  // namespace
}  // namespace korvo::tests
