// The router (links by normalised URL, first link kept, filters on the URL as received, defaults) and the handler
// base's address check, X-Forwarded-For believed only from a trusted proxy.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "http/AiguilleurHttp.h"
#include "http/EchangeConnexionHttp.h"
#include "http/TraitementRequeteHttp.h"

namespace korvo::tests {
namespace {

class TTraitementEssai : public TTraitementRequeteHttp {
 public:
  explicit TTraitementEssai(int* detruits = nullptr) : FDetruits(detruits) {}
  ~TTraitementEssai() override {
    if (FDetruits) ++*FDetruits;
  }
  void ComposerReponse(IConnexionHttp* aConnexion) override { aConnexion->SetStatutEtRaison(299, "Compose"); }

 private:
  int* FDetruits;
};

// Concerned by the URLs that start with its prefix; keeps every URL it was asked about.
class TFiltreEssai : public TFiltreTraitementRequeteHttp {
 public:
  TFiltreEssai(std::string prefixe, std::vector<std::string>* vues)
      : TFiltreTraitementRequeteHttp(GRH_Get), FPrefixe(std::move(prefixe)), FVues(vues) {}
  bool EstConcernePar(const std::string& aUrl) override {
    FVues->push_back(aUrl);
    return aUrl.starts_with(FPrefixe);
  }

 private:
  std::string FPrefixe;
  std::vector<std::string>* FVues;
};

TEST(AiguilleurHttp, TrouverTraitement) {
  int detruits = 0;
  std::vector<std::string> vues;
  TTraitementRequeteHttp* externe = nullptr;
  auto garde = std::make_unique<TTraitementEssai>(&detruits);
  externe = garde.get();
  {
    TAiguilleurHttp aiguilleur;
    auto creer = [&] { return std::make_unique<TTraitementEssai>(&detruits); };
    auto journal = creer();
    auto fichier = creer();
    auto chemin = creer();
    auto filtre = creer();
    auto defaut = creer();
    TTraitementRequeteHttp* pJournal = journal.get();
    TTraitementRequeteHttp* pFichier = fichier.get();
    TTraitementRequeteHttp* pChemin = chemin.get();
    TTraitementRequeteHttp* pFiltre = filtre.get();
    TTraitementRequeteHttp* pDefaut = defaut.get();
    EXPECT_TRUE(aiguilleur.AjouterLien(GRH_Get, "zz", creer()));
    EXPECT_TRUE(aiguilleur.AjouterLien(GRH_Get, "Log.HTML", std::move(journal)));
    EXPECT_TRUE(aiguilleur.AjouterLien(GRH_Get, "/Dossier/mon fichier.txt", std::move(fichier)));
    EXPECT_TRUE(aiguilleur.AjouterLien(GRH_Get, "a\\B", std::move(chemin)));
    // The first link registered keeps its URL; the second is freed at once with its handler.
    EXPECT_FALSE(aiguilleur.AjouterLien(GRH_Get, "/LOG.html", creer()));
    EXPECT_EQ(detruits, 1);
    EXPECT_TRUE(aiguilleur.AjouterFiltre(std::make_unique<TFiltreEssai>("/trad", &vues), std::move(filtre)));
    EXPECT_EQ(aiguilleur.SetTraitementParDefaut(GRH_Get, std::move(defaut)), nullptr);
    EXPECT_EQ(aiguilleur.SetTraitementParDefautNonPossede(GRH_Post, externe), nullptr);

    const auto& liens = aiguilleur.Liens(GRH_Get);
    ASSERT_EQ(liens.Nombre(), 4);
    EXPECT_EQ(liens.Lien(0)->Url(), "/a/b");
    EXPECT_EQ(liens.Lien(1)->Url(), "/dossier/mon fichier.txt");
    EXPECT_EQ(liens.Lien(2)->Url(), "/log.html");
    EXPECT_EQ(liens.Lien(3)->Url(), "/zz");

    struct TCas {
      TypeGenreRequeteHttp Genre;
      std::string Url;
      TTraitementRequeteHttp* Attendu;
    };
    const std::vector<TCas> cas{
        {GRH_Get, "/log.html", pJournal},
        {GRH_Get, "/LOG.HTML", pJournal},
        {GRH_Get, "log.html", pJournal},
        {GRH_Get, "/dossier/mon%20fichier.txt", pFichier},
        {GRH_Get, "/dossier/mon+fichier.txt", pDefaut},
        {GRH_Get, "/A/b", pChemin},
        {GRH_Get, "/trad%20fr.js", pFiltre},
        {GRH_Get, "/inconnu", pDefaut},
        {GRH_Post, "/log.html", externe},
        {GRH_Put, "/log.html", nullptr},
    };
    for (const TCas& c : cas) {
      SCOPED_TRACE(c.Url);
      TTraitementRequeteHttp* trouve = reinterpret_cast<TTraitementRequeteHttp*>(1);
      EXPECT_EQ(aiguilleur.TrouverTraitement(c.Genre, c.Url, trouve), c.Attendu != nullptr);
      EXPECT_EQ(trouve, c.Attendu);
    }
    // The filter saw the URLs still encoded.
    EXPECT_NE(std::find(vues.begin(), vues.end(), "/trad%20fr.js"), vues.end());
    EXPECT_NE(std::find(vues.begin(), vues.end(), "/dossier/mon+fichier.txt"), vues.end());

    int indice = 0;
    EXPECT_FALSE(liens.Indice(std::string("/b"), indice));
    EXPECT_EQ(indice, 0);
    EXPECT_FALSE(liens.Indice(std::string("/"), indice));
    EXPECT_EQ(indice, -1);
    EXPECT_TRUE(liens.Indice(pChemin, indice));
    EXPECT_EQ(indice, 0);
  }
  // Every owned handler went with the router; the one its owner kept did not.
  EXPECT_EQ(detruits, 7);
}

TProprio<TEchangeConnexionHttp> RequeteDePair(const std::string& pair, const std::string& xForwardedFor) {
  std::string brut = "GET /p HTTP/1.1\r\nHost: h\r\n";
  if (!xForwardedFor.empty()) brut += "X-Forwarded-For: " + xForwardedFor + "\r\n";
  brut += "\r\n";
  auto echange = CreerProprio<TEchangeConnexionHttp>(std::string());
  EXPECT_EQ(echange->LireRequete(reinterpret_cast<const uint8_t*>(brut.data()), brut.size(), 1 << 20),
            TypeResultatLectureRequete::Complete);
  echange->DecoderRequete(true);
  sockaddr_in locale{};
  locale.sin_family = AF_INET;
  locale.sin_port = htons(443);
  inet_pton(AF_INET, "127.0.0.1", &locale.sin_addr);
  sockaddr_in6 client6{};
  sockaddr_in client4{};
  if (pair.find(':') != std::string::npos) {
    client6.sin6_family = AF_INET6;
    EXPECT_EQ(inet_pton(AF_INET6, pair.c_str(), &client6.sin6_addr), 1);
    echange->SetAdresses(reinterpret_cast<sockaddr*>(&locale), sizeof locale, reinterpret_cast<sockaddr*>(&client6),
                         sizeof client6);
  } else {
    client4.sin_family = AF_INET;
    EXPECT_EQ(inet_pton(AF_INET, pair.c_str(), &client4.sin_addr), 1);
    echange->SetAdresses(reinterpret_cast<sockaddr*>(&locale), sizeof locale, reinterpret_cast<sockaddr*>(&client4),
                         sizeof client4);
  }
  return echange;
}

class TraitementRequeteHttp : public ::testing::Test {
 protected:
  ~TraitementRequeteHttp() override { TTraitementRequeteHttp::DefinirProxiesDeConfiance(""); }
};

TEST_F(TraitementRequeteHttp, Verifier) {
  struct TCas {
    const char* Quoi;
    std::string Autorisees;  // "-": no list
    std::string Proxies;
    std::string Pair;
    std::string XForwardedFor;
    bool Passe;
  };
  const std::vector<TCas> cas{
      {"liste absente", "-", "", "10.9.9.9", "", true},
      {"adresse listée", "127.0.0.1", "", "127.0.0.1", "", true},
      {"::1 vaut 127.0.0.1", "127.0.0.1", "", "::1", "", true},
      {"::1 sans 127.0.0.1 dans la liste", "10.0.0.0-10.0.0.255", "", "::1", "", false},
      {"autre adresse IPv6", "127.0.0.1", "", "::2", "", false},
      {"IPv4 vue en IPv6", "10.0.0.1", "", "::ffff:10.0.0.1", "", true},
      {"plage", "10.0.0.1-10.0.0.50;192.168.1.7", "", "10.0.0.50", "", true},
      {"hors plage", "10.0.0.1-10.0.0.50", "", "10.0.0.51", "", false},
      {"sans en-tête", "127.0.0.1", "10.0.0.2", "10.0.0.2", "", false},
      // A client's own word is no proof: refused unless the peer is a trusted proxy.
      {"X-Forwarded-For d'un pair quelconque", "127.0.0.1", "", "10.0.0.2", "127.0.0.1, 10.0.0.1", false},
      {"X-Forwarded-For d'un pair non listé", "127.0.0.1", "10.0.0.3", "10.0.0.2", "127.0.0.1, 10.0.0.1", false},
      {"X-Forwarded-For d'un proxy de confiance", "127.0.0.1", "10.0.0.1-10.0.0.2", "10.0.0.2", "127.0.0.1, 10.0.0.1",
       true},
      {"seule la première adresse compte", "10.0.0.1", "10.0.0.2", "10.0.0.2", "127.0.0.1, 10.0.0.1", false},
      {"première adresse illisible", "127.0.0.1", "10.0.0.2", "10.0.0.2", "inconnu, 127.0.0.1", false},
      {"proxy de confiance en ::1", "192.168.1.7", "127.0.0.1", "::1", "192.168.1.7", true},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Quoi);
    EXPECT_TRUE(TTraitementRequeteHttp::DefinirProxiesDeConfiance(c.Proxies));
    TTraitementEssai traitement;
    if (c.Autorisees != "-") traitement.DefinirIpsAutorisees(c.Autorisees);
    auto echange = RequeteDePair(c.Pair, c.XForwardedFor);
    IConnexionHttp* connexion = echange.get();
    traitement.VerifierEtComposerReponse(connexion);
    EXPECT_EQ(connexion->GetStatut(), c.Passe ? 299 : 403);
  }
}

TEST_F(TraitementRequeteHttp, ProxiesDeConfianceIllisibles) {
  // A list that does not parse trusts nothing.
  EXPECT_FALSE(TTraitementRequeteHttp::DefinirProxiesDeConfiance("10.0.0.2;pas-une-adresse"));
  EXPECT_EQ(TTraitementRequeteHttp::ProxiesDeConfiance(), "");
  TTraitementEssai traitement;
  traitement.DefinirIpsAutorisees("127.0.0.1");
  auto echange = RequeteDePair("10.0.0.2", "127.0.0.1");
  EXPECT_FALSE(traitement.Verifier(echange.get()));
  EXPECT_EQ(echange->GetStatut(), 403);
}

TEST_F(TraitementRequeteHttp, Valeurs) {
  TTraitementEssai traitement;
  EXPECT_EQ(traitement.TailleMaxContenuReception(), 10485760);
  EXPECT_EQ(traitement.IpsAutorisees(), nullptr);
  // An empty text creates the list empty: nobody passes.
  traitement.DefinirIpsAutorisees("");
  ASSERT_NE(traitement.IpsAutorisees(), nullptr);
  EXPECT_EQ(traitement.IpsAutorisees()->Nombre(), 0u);
  auto echange = RequeteDePair("127.0.0.1", "");
  EXPECT_FALSE(traitement.Verifier(echange.get()));
  EXPECT_EQ(traitement.JoindreMessages("a", "b"), "a<BR>b");
  EXPECT_EQ(TLienUrlTraitementRequeteHttp::TransformerUrl("Dossier\\Fichier.JS"), "/dossier/fichier.js");
}

}  // namespace
}  // namespace korvo::tests
