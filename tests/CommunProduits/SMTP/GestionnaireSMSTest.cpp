// The SMS gateway client against a gateway double over TLS on 127.0.0.1: the scrambling, the request documents
// of both versions, the batches, the answer check, the statuses read back, the failures and their texts, the
// traces; and the dates and URLs.
#include "CommunProduits/SMTP/GestionnaireSMS.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "CertificatDeTest.h"
#include "CommunProduits/SMTP/CryptageSMS.h"
#include "DossierTemporaire.h"
#include "Librairies/LibrairiesKorvo/AttenteRetourAsynchrone.h"
#include "Librairies/LibrairiesKorvo/Http/ClientWinHttp.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalEvenementsHTML.h"
#include "Librairies/LibrairiesKorvo/Reglages/OptionsCommunProduits.h"
#include "PasserelleSMSEssai.h"
#include "ServeurHttpDeTest.h"
#include "platform/BoucleEvenements.h"

namespace korvo {
namespace {

using tests::TServeurHttpDeTest;

std::vector<uint8_t> Octets(std::string_view s) { return {s.begin(), s.end()}; }
std::string Texte(const std::vector<uint8_t>& o) { return {o.begin(), o.end()}; }

struct TCertificatsSMS {
  const tests::TCertificatDeTest& Serveur = tests::CertificatPasserelleSMS();
  tests::TCertificatDeTest Autre = tests::CreerCertificatDeTest("localhost", true, "");
};
const TCertificatsSMS& CertificatsSMS() {
  static const TCertificatsSMS c;
  return c;
}

using TPasserelleEssai = tests::TPasserelleSMSEssai;

std::string Reponse(const std::string& reponse, const std::string& message = "", const std::string& version = "3.0",
                    const std::string& sms = "") {
  return "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><ISMS VERSION=\"" + version + "\"><MESSAGE>" + message +
         "</MESSAGE><REPONSE>" + reponse + "</REPONSE>" + sms + "</ISMS>";
}

size_t Compter(const std::string& texte, const std::string& motif) {
  size_t n = 0;
  for (size_t p = texte.find(motif); p != std::string::npos; p = texte.find(motif, p + 1)) ++n;
  return n;
}

TypeEnteteSMS Entete() {
  TypeEnteteSMS e;
  e.NoClient = "12345";
  e.NoEtablissement = "1234567A";
  e.Produit = "ZK";
  e.Version = 4;
  e.SousVersion = 2;
  e.Release = 1;
  e.SousRelease = 7;
  e.IdentUtilConnecte = 42;
  e.NomUtilConnecte = "Élodie";
  e.NomCategorieSMSType = "Absences";
  e.LibelleSMSType = "Retard";
  e.IpLocale = "10.0.0.5";
  return e;
}

TypeTabSMS Table(size_t n) {
  TypeTabSMS t(n);
  for (size_t i = 0; i < n; ++i) {
    t[i].ID = "id" + std::to_string(i);
    t[i].Telephone = "06" + std::to_string(10000000 + i);
    t[i].MessageSMS = "Message " + std::to_string(i);
    t[i].NomCategorieSMSType = "Absences";
    t[i].LibelleSMSType = "Retard";
  }
  return t;
}

TDateTime gDateEssai = EncoderDate(2026, 12, 19);
TDateTime HorlogeEssai() { return gDateEssai; }

class GestionnaireSMS : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ofstream(FDossier / "autorites.pem") << CertificatsSMS().Serveur.PemCertificat;
    std::ofstream(FDossier / "autre.pem") << CertificatsSMS().Autre.PemCertificat;
    TSingletonSessionWinHttp::SetFichierAutorites((FDossier / "autorites.pem").string());
    ReinitialiserOptionsCommunProduits();
    OptionsCommunProduits().SMSModeTest = true;
    OptionsCommunProduits().SMSNomServeurTest = "127.0.0.1";
    ReglagesSMS().DossierTraces = (FDossier / "traces" / "Debug" / "SMS").string();
  }
  void TearDown() override {
    TSingletonSessionWinHttp::SetFichierAutorites("");
    ReinitialiserOptionsCommunProduits();
    ReglagesSMS() = TypeReglagesSMS{};
    TGestionnaireSMS::SetHorloge(nullptr);
  }
  void Viser(const TPasserelleEssai& p) { OptionsCommunProduits().SMSPortServeurTest = p.Port(); }

  struct TResultat {
    bool Ok = false;
    TypeCodeRetourServeurSMS Code = CRSS_OK;
    std::string Texte, Titre;
    TDateTime Date;
  };
  TResultat Envoyer(TGestionnaireSMS& g, TypeTabSMS& t, uint32_t n) {
    TResultat r;
    r.Ok = g.EnvoyerSMS(Entete(), n, t, r.Code, r.Texte, r.Titre, r.Date);
    return r;
  }
  TResultat MettreAJour(TGestionnaireSMS& g, TypeTabSMS& t, uint32_t& n) {
    TResultat r;
    r.Ok = g.RecupererListeDeSMS(Entete(), n, t, r.Code, r.Texte, r.Titre, r.Date);
    return r;
  }
  TResultat Echeance(TGestionnaireSMS& g) {
    TResultat r;
    r.Ok = g.GetDateEcheance(Entete(), r.Date, r.Code, r.Texte, r.Titre);
    return r;
  }

  tests::DossierTemporaire FDossier;
};

// ---------------------------------------------------------------------------------------------------------------

TEST(CryptageSMS, AllerRetourEtMarque) {
  std::mt19937 aleas(7);
  for (size_t taille : {0u, 1u, 2u, 3u, 17u, 256u, 5000u}) {
    std::vector<uint8_t> octets(taille);
    for (uint8_t& o : octets) o = static_cast<uint8_t>(aleas());
    std::vector<uint8_t> flux = octets;
    CrypterFlux(flux);
    ASSERT_EQ(flux.size(), taille + 4);
    EXPECT_EQ(Texte(flux).substr(0, 4), "xml=");
    DecrypterFlux(flux);
    EXPECT_EQ(flux, octets) << taille;
  }
  std::vector<uint8_t> vide;
  CrypterFlux(vide);
  EXPECT_EQ(Texte(vide), "xml=");
  // The first byte is XORed with the key's high byte 0x71; the key then follows the scrambled byte.
  std::vector<uint8_t> deux = {0x00, 0x00};
  CrypterFlux(deux);
  EXPECT_EQ(deux[4], 0x71);
  EXPECT_EQ(deux[5], static_cast<uint8_t>((((0x71 + 0x71B5) * 0x4D17 + 0x6B3C) & 0xFFFF) >> 8));
  for (const char* mauvais : {"xml", "XML=abc", ""}) {
    std::vector<uint8_t> f = Octets(mauvais);
    try {
      DecrypterFlux(f);
      ADD_FAILURE() << mauvais;
    } catch (const EMauvaisFormat& e) {
      EXPECT_STREQ(e.what(), "Format de flux incorrect.");
    }
  }
}

TEST_F(GestionnaireSMS, DocumentsDeRequeteOctetParOctet) {
  TypeTabSMS t = Table(2);
  t[1].LibelleSMSType = "Convocation";
  t[1].GenreRessourceInt = 3;
  t[1].GenreRessourceStr = "Élève";
  t[1].NomRessource = "Dupont";
  t[1].MessageSMS = "Prénom €";
  TGestionnaireSMSV30 v30(true);
  v30.AjouterEntete(Entete());
  ASSERT_TRUE(v30.AjouterSMSAEnvoyer(0, t, 2));
  EXPECT_EQ(v30.DocumentEnOctets(),
            "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<ISMS VERSION=\"3.0\" CLIENT=\"12345\" "
            "ETABLISSEMENT=\"1234567A\" PRODUIT=\"ZK\" VERSIONPRODUIT=\"4\" SOUSVERSION=\"2\" RELEASE=\"1\" "
            "SOUSRELEASE=\"7\" IDENTUTILISATEUR=\"42\" NOMUTILISATEUR=\"\xC9lodie\" CATEGORIESMSTYPE=\"Absences\" "
            "IPLOCALE=\"10.0.0.5\" NOMSMSTYPE=\"Retard\"><SMS PNSMID=\"id0\" TEL=\"0610000000\" "
            "CODEGENREDESTINATAIRE=\"0\" GENREDESTINATAIRE=\"\" NOMDESTINATAIRE=\"\" CLASSECIBLE=\"\" NOMCIBLE=\"\">"
            "Message 0</SMS><SMS PNSMID=\"id1\" TEL=\"0610000001\" CODEGENREDESTINATAIRE=\"3\" "
            "GENREDESTINATAIRE=\"\xC9l\xE8ve\" NOMDESTINATAIRE=\"Dupont\" CLASSECIBLE=\"\" NOMCIBLE=\"\" "
            "NOMMODELESMS=\"Convocation\">Pr\xE9nom &#8364;</SMS></ISMS>\n");
  TGestionnaireSMSV20 v20(true);
  v20.AjouterEntete(Entete());
  ASSERT_TRUE(v20.AjouterSMSAEnvoyer(0, t, 1));
  EXPECT_EQ(v20.DocumentEnOctets(),
            "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<ISMS VERSION=\"2.0\" CLIENT=\"12345\" "
            "ETABLISSEMENT=\"1234567A\" PRODUIT=\"ZK\" VERSIONPRODUIT=\"4\" SOUSVERSION=\"2\" RELEASE=\"1\" "
            "SOUSRELEASE=\"7\"><SMS PNSMID=\"id0\" TEL=\"0610000000\">Message 0</SMS></ISMS>\n");
  // The status and global update requests, the same in both versions.
  for (TGestionnaireSMS* g : std::initializer_list<TGestionnaireSMS*>{&v20, &v30}) {
    g->AjouterEntete(Entete());
    t[0].ID.clear();
    g->AjouterSMSAMettreAJour(0, 2, t);
    g->AjouterMajGlobale(EncoderDate(2026, 9, 1), EncoderDate(2026, 12, 31));
    const std::string d = g->DocumentEnOctets();
    EXPECT_NE(d.find("><MAJ><SMS PNSMID=\"id1\" TEL=\"0610000001\"/></MAJ><MAJ_GLOBALE DATE_DEBUT=\"01/09/2026\" "
                     "DATE_FIN=\"31/12/2026\"/></ISMS>"),
              std::string::npos)
        << d;
    t[0].ID = "id0";
  }
}

TEST_F(GestionnaireSMS, EntreesRefuseesEtMessageCoupe) {
  TypeTabSMS t = Table(5);
  t[0].MessageSMS.clear();
  t[1].ID.clear();
  t[2].Telephone.clear();
  t[3].MessageSMS.clear();
  t[3].Telephone.clear();
  std::string long200;
  for (int i = 0; i < 200; ++i) long200 += i % 2 ? "é" : "a";
  t[4].MessageSMS = long200;
  t[4].CodeStatut = 5;
  t[4].Erreur = "ancienne";
  TGestionnaireSMSV30 g(true);
  g.AjouterEntete(Entete());
  ASSERT_TRUE(g.AjouterSMSAEnvoyer(0, t, 5));
  const struct {
    int32_t Statut;
    const char* Erreur;
  } attendus[] = {{100, "Message vide"},
                  {100, "ID manquant"},
                  {100, "Numéro de téléphone manquant"},
                  {100, "Numéro de téléphone manquant"},
                  {-1, ""}};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(t[i].CodeStatut, attendus[i].Statut) << i;
    EXPECT_EQ(t[i].Erreur, attendus[i].Erreur) << i;
  }
  const std::vector<TNoeudXml> sms = g.Document()->Racine().Selectionner("SMS");
  ASSERT_EQ(sms.size(), 1u);
  EXPECT_EQ(sms[0].Texte(), long200.substr(0, 240));  // 160 characters, 80 of them two bytes long
  // An empty range or one without any valid entry adds nothing.
  g.AjouterEntete(Entete());
  EXPECT_FALSE(g.AjouterSMSAEnvoyer(0, t, 0));
  EXPECT_FALSE(g.AjouterSMSAEnvoyer(0, t, 4));
}

TEST_F(GestionnaireSMS, EnvoiParLotsDeCent) {
  for (const bool refusDuSecond : {false, true}) {
    TPasserelleEssai passerelle(
        [&](size_t i, const std::string&) { return Reponse(refusDuSecond && i == 1 ? "1" : "0"); });
    Viser(passerelle);
    TGestionnaireSMSV30 g(true);
    TypeTabSMS t = Table(250);
    const TResultat r = Envoyer(g, t, 250);
    const std::vector<std::string> docs = passerelle.Documents();
    ASSERT_EQ(docs.size(), refusDuSecond ? 2u : 3u);
    EXPECT_EQ(Compter(docs[0], "<SMS "), 100u);
    EXPECT_EQ(Compter(docs[1], "<SMS "), 100u);
    EXPECT_NE(docs[1].find("PNSMID=\"id100\""), std::string::npos);
    EXPECT_EQ(passerelle.Chemins()[0], "/requetes_entrantes/req_sms.php");
    if (refusDuSecond) {
      EXPECT_FALSE(r.Ok);
      EXPECT_EQ(r.Code, CRSS_ClientNonAutorise);
      EXPECT_EQ(r.Texte.rfind("Vous n'avez pas souscrit l'envoi de SMS.\r\n\r\n", 0), 0u);
      EXPECT_EQ(r.Titre, "Envoi impossible");
    } else {
      EXPECT_TRUE(r.Ok) << r.Texte;
      EXPECT_EQ(Compter(docs[2], "<SMS "), 50u);
      EXPECT_EQ(r.Code, CRSS_OK);
      EXPECT_EQ(t[249].CodeStatut, -1);
    }
  }
  TGestionnaireSMSV30 g(true);
  TypeTabSMS t;
  const TResultat r = Envoyer(g, t, 0);
  EXPECT_FALSE(r.Ok);
  EXPECT_EQ(r.Code, CRSS_Erreur);
  EXPECT_EQ(r.Texte, "Aucun SMS envoyé");
  EXPECT_EQ(r.Titre, "");
}

TEST_F(GestionnaireSMS, MiseAJourParLotsDeCinquante) {
  TPasserelleEssai passerelle([](size_t, const std::string& doc) {
    // Each SMS asked about comes back with a status, a cost in the French form and its message.
    std::string sms;
    for (size_t p = doc.find("PNSMID=\""); p != std::string::npos; p = doc.find("PNSMID=\"", p + 1)) {
      const std::string id = doc.substr(p + 8, doc.find('"', p + 8) - p - 8);
      sms += "<SMS PNSMID=\"" + id + "\" TEL=\"0600\" STATUT=\"2\" ERREUR=\"\" COUT=\"0,07\">re\xE7u " + id + "</SMS>";
    }
    return Reponse("0", "", "3.0", sms);
  });
  Viser(passerelle);
  TGestionnaireSMSV30 g(true);
  TypeTabSMS t = Table(120);
  uint32_t n = 120;
  const TResultat r = MettreAJour(g, t, n);
  EXPECT_TRUE(r.Ok) << r.Texte;
  EXPECT_EQ(n, 120u);
  const std::vector<std::string> docs = passerelle.Documents();
  ASSERT_EQ(docs.size(), 3u);
  EXPECT_EQ(Compter(docs[0], "<SMS "), 50u);
  EXPECT_EQ(Compter(docs[1], "<SMS "), 50u);
  EXPECT_EQ(Compter(docs[2], "<SMS "), 20u);
  EXPECT_EQ(passerelle.Chemins()[2], "/requetes_entrantes/req_maj.php");
  EXPECT_EQ(t[119].ID, "id119");
  EXPECT_EQ(t[119].CodeStatut, 2);
  EXPECT_DOUBLE_EQ(t[119].Cout, 0.07);
  EXPECT_EQ(t[119].MessageSMS, "reçu id119");
  uint32_t zero = 0;
  const TResultat vide = MettreAJour(g, t, zero);
  EXPECT_FALSE(vide.Ok);
  EXPECT_EQ(vide.Texte, "Aucun SMS à mettre à jour");
}

// An answer with more "SMS" elements than asked grows the table; "COUT" with "." is read, a bad one is 0.
TEST_F(GestionnaireSMS, ReponsePlusLongueQueLaTable) {
  std::string sms;
  for (int i = 0; i < 7; ++i)
    sms += "<SMS PNSMID=\"x" + std::to_string(i) + "\" TEL=\"06\" STATUT=\"" + std::to_string(i) +
           "\" ERREUR=\"e\" COUT=\"" + (i == 6 ? "beaucoup" : "1.5") + "\">m</SMS>";
  TPasserelleEssai passerelle([&](size_t, const std::string&) { return Reponse("0", "", "3.0", sms); });
  Viser(passerelle);
  TGestionnaireSMSV30 g(true);
  TypeTabSMS t = Table(2);
  uint32_t n = 2;
  EXPECT_TRUE(MettreAJour(g, t, n).Ok);
  EXPECT_EQ(n, 7u);
  ASSERT_EQ(t.size(), 7u);
  EXPECT_EQ(t[6].ID, "x6");
  EXPECT_EQ(t[6].CodeStatut, 6);
  EXPECT_DOUBLE_EQ(t[5].Cout, 1.5);
  EXPECT_DOUBLE_EQ(t[6].Cout, 0);
  // The global update writes from the position given and answers the position after the last.
  TPasserelleEssai globale([&](size_t, const std::string&) { return Reponse("0", "", "3.0", sms); });
  Viser(globale);
  TResultat r;
  uint32_t position = 3;
  r.Ok = g.RecupererTousLesSMS(Entete(), position, t, EncoderDate(2026, 9, 1), EncoderDate(2026, 9, 30), r.Code,
                               r.Texte, r.Titre, r.Date);
  EXPECT_TRUE(r.Ok) << r.Texte;
  EXPECT_EQ(position, 10u);
  EXPECT_EQ(t[9].ID, "x6");
  EXPECT_EQ(globale.Chemins()[0], "/4DACTION/ISMS_REQUETE_MAJGLOBALE");
  EXPECT_NE(globale.Documents()[0].find("DATE_DEBUT=\"01/09/2026\" DATE_FIN=\"30/09/2026\""), std::string::npos);
}

TEST_F(GestionnaireSMS, TableDesReponses) {
  const std::string contact = "Veuillez contacter Korvo au 01 23 45 67 89.";
  const struct {
    const char* Document;  // "" : no answer
    bool Ok;
    TypeCodeRetourServeurSMS Code;
    std::string Texte;
    TDateTime Date;
  } cas[] = {
      {"<ISMS><REPONSE>0</REPONSE></ISMS>", true, CRSS_OK, "", {}},
      {"<ISMS><REPONSE>1</REPONSE></ISMS>",
       false,
       CRSS_ClientNonAutorise,
       LireChaine(GestionnaireSMS_RS_NonAutorise),
       {}},
      {"<ISMS><REPONSE>2</REPONSE></ISMS>",
       false,
       CRSS_ClientNonReference,
       "Vérifier que votre numéro d'établissement est correctement renseigné dans Paramètres > ÉTABLISSEMENT > "
       "Identité.",
       {}},
      {"<ISMS><REPONSE>3</REPONSE></ISMS>",
       false,
       CRSS_ContratResilie,
       LireChaine(GestionnaireSMS_RS_ContratResilie),
       {}},
      {"<ISMS><MESSAGE>Contrat expiré le 2026-06-30</MESSAGE><REPONSE>4</REPONSE></ISMS>", false, CRSS_ContratExpire,
       "", EncoderDate(2026, 6, 30)},
      {"<ISMS><MESSAGE>Contrat expiré</MESSAGE><REPONSE>4</REPONSE></ISMS>",
       false,
       CRSS_Erreur,
       "Erreur inconnue (4). Le Serveur de SMS a répondu \"Contrat expiré\".",
       {}},
      {"<ISMS><MESSAGE>?</MESSAGE><REPONSE>7</REPONSE></ISMS>",
       false,
       CRSS_Erreur,
       "Erreur inconnue (7). Le Serveur de SMS a répondu \"?\".",
       {}},
      {"<ISMS><REPONSE>x</REPONSE></ISMS>",
       false,
       CRSS_Erreur,
       "Erreur inconnue (x). Le Serveur de SMS a répondu \"\".",
       {}},
      {"<ISMS><MESSAGE>rien</MESSAGE></ISMS>", false, CRSS_Erreur, contact, {}},
      {"", false, CRSS_Erreur, "Le serveur de SMS ne répond pas.\r\n" + contact, {}},
  };
  for (const auto& c : cas) {
    TPasserelleEssai passerelle([&](size_t, const std::string&) { return std::string(c.Document); });
    Viser(passerelle);
    TGestionnaireSMSV30 g(true);
    TypeTabSMS t = Table(1);
    const TResultat r = Envoyer(g, t, 1);
    EXPECT_EQ(r.Ok, c.Ok) << c.Document;
    EXPECT_EQ(r.Code, c.Code) << c.Document;
    EXPECT_EQ(r.Texte, c.Texte) << c.Document;
    EXPECT_EQ(r.Date, c.Date) << c.Document;
  }
  // A 2.0 client refuses a 3.0 answer.
  TPasserelleEssai passerelle([](size_t, const std::string&) { return Reponse("0", "", "3.0"); });
  Viser(passerelle);
  TGestionnaireSMSV20 v20(true);
  TypeTabSMS t = Table(1);
  const TResultat r = Envoyer(v20, t, 1);
  EXPECT_FALSE(r.Ok);
  EXPECT_EQ(r.Code, CRSS_Erreur);
  EXPECT_EQ(r.Texte,
            "Incident sur le Serveur de SMS.\r\nContactez le service d'assistance d'Korvo.\r\n"
            "assistance@korvo.fr");
}

TEST(GestionnaireSMSDates, ExtraireDateDuMessage) {
  const struct {
    const char* Message;
    bool Trouvee;
    TDateTime Date;
  } cas[] = {
      {"Contrat terminé le 2026-03-15 à minuit", true, EncoderDate(2026, 3, 15)},
      {"2026-03-15", true, EncoderDate(2026, 3, 15)},  // the "-" at position 5 of 10: 5 < 10 - 4
      {"x2026-03-15", true, EncoderDate(2026, 3, 15)},
      {"le 2026-3-15 puis 2027-04-01.", true, EncoderDate(2027, 4, 1)},  // a one-digit month does not qualify
      {"-2026-03-15", true, EncoderDate(2026, 3, 15)},  // "-" at position 1 does not qualify, at 6 it does
      {"2026-03-1", false, {}},                         // 5 is not below 9 - 4
      {"2026-03/15", false, {}},
      {"abc-2026-03-15", true, EncoderDate(2026, 3, 15)},  // a "-" at position 4 does not qualify
      {"aucune date", false, {}},
      {"", false, {}},
  };
  for (const auto& c : cas) {
    TDateTime d;
    EXPECT_EQ(TGestionnaireSMS::ExtraireDateDuMessage(c.Message, d), c.Trouvee) << c.Message;
    if (c.Trouvee) EXPECT_EQ(d, c.Date) << c.Message;
  }
  TDateTime d;
  EXPECT_ANY_THROW(TGestionnaireSMS::ExtraireDateDuMessage("fin 2026-02-30 !", d));
}

TEST(GestionnaireSMSDates, LireDateAAAAMMJJ) {
  const struct {
    const char* Texte;
    bool Ok;
    TDateTime Date;
  } cas[] = {{"2026-7-4", true, EncoderDate(2026, 7, 4)},
             {"2026-07-04", true, EncoderDate(2026, 7, 4)},
             {"2026--04", false, {}},
             {"2026-02-30", false, {}},
             {"2026-07", false, {}},
             {"a-b-c", false, {}},
             {"", false, {}}};
  for (const auto& c : cas) {
    TDateTime d(99);
    EXPECT_EQ(TGestionnaireSMS::LireDateAAAAMMJJ(c.Texte, d), c.Ok) << c.Texte;
    EXPECT_EQ(d, c.Ok ? c.Date : TDateTime()) << c.Texte;
  }
}

TEST_F(GestionnaireSMS, EcheanceDuContrat) {
  TPasserelleEssai passerelle([](size_t i, const std::string&) {
    return i == 0 ? Reponse("0", "2027-08-31") : Reponse("4", "Expiré depuis le 2026-01-31");
  });
  Viser(passerelle);
  TGestionnaireSMSV30 g(true);
  TResultat r = Echeance(g);
  EXPECT_TRUE(r.Ok) << r.Texte;
  EXPECT_EQ(r.Date, EncoderDate(2027, 8, 31));
  EXPECT_EQ(passerelle.Chemins()[0], "/requetes_entrantes/req_echeance_contrat.php");
  r = Echeance(g);
  EXPECT_TRUE(r.Ok);
  EXPECT_EQ(r.Code, CRSS_ContratExpire);
  EXPECT_EQ(r.Date, EncoderDate(2026, 1, 31));
}

// SMS.Envoyer false: nothing reaches the gateway, the sending succeeds, the end date is today + 30 days.
TEST_F(GestionnaireSMS, SansEnvoi) {
  TPasserelleEssai passerelle([](size_t, const std::string&) { return Reponse("1"); });
  Viser(passerelle);
  OptionsCommunProduits().SMSEnvoyer = false;
  TGestionnaireSMS::SetHorloge(&HorlogeEssai);
  TGestionnaireSMSV30 g(true);
  TypeTabSMS t = Table(150);
  const TResultat r = Envoyer(g, t, 150);
  EXPECT_TRUE(r.Ok);
  EXPECT_EQ(t[149].CodeStatut, -1);
  ASSERT_TRUE(g.Document());  // still the request
  EXPECT_EQ(g.Document()->Racine().Selectionner("SMS").size(), 50u);
  const TResultat e = Echeance(g);
  EXPECT_TRUE(e.Ok);
  EXPECT_EQ(e.Date, EncoderDate(2027, 1, 18));
  EXPECT_TRUE(passerelle.Documents().empty());
}

TEST_F(GestionnaireSMS, FabriqueSelonLaVersion) {
  OptionsCommunProduits().SMSVersionGestionnaireSMS = 20;
  EXPECT_EQ(TGestionnaireSMS::CreerGestionnaireSMS()->VersionISMS(), "2.0");
  OptionsCommunProduits().SMSVersionGestionnaireSMS = 30;
  auto g = TGestionnaireSMS::CreerGestionnaireSMS();
  EXPECT_EQ(g->VersionISMS(), "3.0");
  // The parameterless form takes SMS.ModeTest: the test host and port.
  OptionsCommunProduits().SMSPortServeurTest = 8443;
  EXPECT_EQ(g->URLServeur("/a"), "https://127.0.0.1:8443/a");
  OptionsCommunProduits().SMSModeTest = false;
  EXPECT_EQ(TGestionnaireSMS::CreerGestionnaireSMS()->URLServeur("/a"), "https://sms.korvo.fr:443/a");
  OptionsCommunProduits().SMSVersionGestionnaireSMS = 25;
  try {
    TGestionnaireSMS::CreerGestionnaireSMS();
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "Version 25 du serveur de SMS inexistante");
  }
}

// The three operations' failure texts and titles, when the gateway cannot be reached.
TEST_F(GestionnaireSMS, EchecsDeCommunication) {
  uint16_t port = 0;
  {
    TPasserelleEssai ferme([](size_t, const std::string&) { return std::string(); });
    port = ferme.Port();
  }
  OptionsCommunProduits().SMSPortServeurTest = port;
  const std::string suite =
      "\r\nVérifiez :\r\n- l'état de votre connexion,\r\n- la configuration de votre proxy dans les paramètres "
      "internet de Windows si vous en utilisez un.\r\n\r\nDétail de l'erreur renvoyée :\r\n"
      "Erreur de communication (InternetConnect 7)";
  TGestionnaireSMSV30 g(true);
  TypeTabSMS t = Table(3);
  TResultat r = Envoyer(g, t, 3);
  EXPECT_FALSE(r.Ok);
  EXPECT_EQ(r.Code, CRSS_Erreur);
  EXPECT_EQ(r.Texte, "L'envoi des SMS a échoué." + suite);
  EXPECT_EQ(r.Titre, "Erreur de communication avec le serveur de SMS");
  uint32_t n = 3;
  r = MettreAJour(g, t, n);
  EXPECT_FALSE(r.Ok);
  EXPECT_EQ(n, 0u);
  EXPECT_EQ(r.Texte, "La mise à jour des SMS a échoué." + suite);
  EXPECT_EQ(r.Titre, "Erreur de communication avec le serveur de SMS");
  n = 0;
  r.Ok = g.RecupererTousLesSMS(Entete(), n, t, {}, {}, r.Code, r.Texte, r.Titre, r.Date);
  EXPECT_FALSE(r.Ok);
  EXPECT_EQ(r.Texte, "La remise à jour globale des SMS a échoué." + suite);
  EXPECT_EQ(r.Titre, "Erreur de communication avec le serveur de SMS");
}

// An unknown certificate, an answer of 5 MiB, an answer without the marker.
TEST_F(GestionnaireSMS, ReponsesRefusees) {
  {
    TSingletonSessionWinHttp::SetFichierAutorites((FDossier / "autre.pem").string());
    TPasserelleEssai passerelle([](size_t, const std::string&) { return Reponse("0"); });
    Viser(passerelle);
    TGestionnaireSMSV30 g(true);
    TypeTabSMS t = Table(1);
    const TResultat r = Envoyer(g, t, 1);
    EXPECT_FALSE(r.Ok);
    EXPECT_NE(r.Texte.find("Erreur de communication (InternetConnect 60)"), std::string::npos) << r.Texte;
    EXPECT_TRUE(passerelle.Documents().empty());
    TSingletonSessionWinHttp::SetFichierAutorites((FDossier / "autorites.pem").string());
  }
  {
    const std::string grande = Reponse("0", std::string(5 << 20, 'a'));
    TPasserelleEssai passerelle([&](size_t, const std::string&) { return grande; });
    Viser(passerelle);
    TGestionnaireSMSV30 g(true);
    TypeTabSMS t = Table(1);
    const TResultat r = Envoyer(g, t, 1);
    EXPECT_FALSE(r.Ok);
    EXPECT_NE(r.Texte.find("Erreur de communication (InternetReadFile 63)"), std::string::npos) << r.Texte;
  }
  {
    TPasserelleEssai passerelle([](size_t, const std::string&) { return std::string("brut:<ISMS/>"); });
    Viser(passerelle);
    TGestionnaireSMSV30 g(true);
    TypeTabSMS t = Table(1);
    uint32_t n = 1;
    const TResultat r = MettreAJour(g, t, n);
    EXPECT_FALSE(r.Ok);
    EXPECT_EQ(r.Texte, "Cette commande est momentanément indisponible, veuillez réessayer ultérieurement");
    EXPECT_EQ(r.Titre, "Mise à jour impossible");
  }
}

TEST_F(GestionnaireSMS, TracesReserveesALUtilisateur) {
  TPasserelleEssai passerelle([](size_t, const std::string&) { return Reponse("0"); });
  Viser(passerelle);
  OptionsCommunProduits().SMSTracerEnvoi = true;
  OptionsCommunProduits().SMSTracerReponse = true;
  TGestionnaireSMSV30 g(true);
  TypeTabSMS t = Table(1);
  EXPECT_TRUE(Envoyer(g, t, 1).Ok);
  const std::filesystem::path dossier = ReglagesSMS().DossierTraces;
  struct stat s {};
  ASSERT_EQ(::stat(dossier.c_str(), &s), 0);
  EXPECT_EQ(s.st_mode & 0777, 0700u);
  for (const char* nom : {"RequeteSms.xml", "ReponseSms.xml"}) {
    ASSERT_EQ(::stat((dossier / nom).c_str(), &s), 0) << nom;
    EXPECT_EQ(s.st_mode & 0777, 0600u) << nom;
  }
  std::ifstream requete(dossier / "RequeteSms.xml");
  const std::string texte((std::istreambuf_iterator<char>(requete)), std::istreambuf_iterator<char>());
  EXPECT_EQ(texte, passerelle.Documents()[0]);
}

// A trace that cannot be written fails the exchange before anything is sent, reported as a communication failure.
TEST_F(GestionnaireSMS, TraceImpossibleRapportee) {
  TPasserelleEssai passerelle([](size_t, const std::string&) { return Reponse("0"); });
  Viser(passerelle);
  std::ofstream(FDossier / "fichier") << "x";
  ReglagesSMS().DossierTraces = (FDossier / "fichier" / "SMS").string();
  OptionsCommunProduits().SMSTracerEnvoi = true;
  TGestionnaireSMSV30 g(true);
  TypeTabSMS t = Table(1);
  const TResultat r = Envoyer(g, t, 1);
  EXPECT_FALSE(r.Ok);
  EXPECT_EQ(r.Code, CRSS_Erreur);
  EXPECT_EQ(r.Titre, "Erreur de communication avec le serveur de SMS");
  EXPECT_NE(r.Texte.find("Impossible de créer le dossier des traces"), std::string::npos) << r.Texte;
  EXPECT_TRUE(passerelle.Documents().empty());
}

// With a waiter the main loop runs while the gateway thinks.
TEST_F(GestionnaireSMS, BouclePrincipaleTourneAvecAttente) {
  TPasserelleEssai passerelle([](size_t, const std::string&) { return Reponse("0"); }, std::chrono::milliseconds(300));
  Viser(passerelle);
  int tics = 0;
  auto& boucle = plateforme::TBoucleEvenements::Principale();
  TGestionnaireSMSV30 g(true);
  g.SetAttente(CreerAttenteRetourAsynchrone());
  const auto minuterie = boucle.ProgrammerMinuterie(std::chrono::milliseconds(2), [&tics] { ++tics; });
  TypeTabSMS t = Table(1);
  const TResultat r = Envoyer(g, t, 1);
  boucle.AnnulerMinuterie(minuterie);
  EXPECT_TRUE(r.Ok) << r.Texte;
  EXPECT_GT(tics, 0);
}

TEST_F(GestionnaireSMS, AdressesDesPages) {
  OptionsCommunProduits().SMSPortServeurTest = 8443;
  TGestionnaireSMSV30 v30(true);
  EXPECT_EQ(v30.URLPourFacture("1234567A"), "https://127.0.0.1:8443/requetes_entrantes/req_factures.php?rne=1234567A");
  TypeCouleursEtatsSMS c{0x00112233, 0x00445566, 0x00778899, 0x00AABBCC, 0x00DDEEFF, 0x01020304, 0x000000FF};
  EXPECT_EQ(v30.URLPourEtats("ZK", "R12", EncoderDate(2026, 9, 1), EncoderDate(2026, 12, 31), 2, 480, c),
            "https://127.0.0.1:8443/index?produit=ZK&noref=R12&datedebut=2026-09-01&datefin=2026-12-31&genre=2"
            "&hauteur=480&cLight=0x33221100&cLegere=0x66554400&cClaire=0x99887700&cMoyen1=0xCCBBAA00"
            "&cMoyen2=0xFFEEDD00&cFoncee=0x04030201&cSombre=0xFF000000");
  TGestionnaireSMSV20 v20(true);
  EXPECT_EQ(v20.URLPourEtats("ZK", "R12", {}, {}, 2, 480, c), "https://127.0.0.1:8443");
  EXPECT_EQ(TGestionnaireSMS::URLInformationsSMS(), "https://www.korvo.fr/redirection.php?produit=ZK&lg=fr&page=sms");
  // The page opens with the desktop's opener; the page and the codes are settings.
  static std::string ouvert;
  TJournalEvenementsHTML::SetOuvrirDocument([](const std::string& chemin) { ouvert = chemin; });
  ReglagesSMS().PageInformations = "https://infos.exemple.fr/sms";
  ReglagesSMS().CodePays = "be";
  TGestionnaireSMS::OuvrirInformationsSMS();
  TJournalEvenementsHTML::SetOuvrirDocument(nullptr);
  EXPECT_EQ(ouvert, "https://infos.exemple.fr/sms?produit=ZK&lg=be&page=sms");
}

}  // namespace
}  // namespace korvo
