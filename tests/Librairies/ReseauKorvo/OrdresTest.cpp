// Order 7 between a real client and server over TLS on loopback: requests answered with their answer part, commands,
// the local behaviour, exceptions coming back with their class, the synchronous wait (delay, nesting), the session
// of each order, orders the server sends to one client, and the hostile exchanges refused.
#include <typeinfo>

#include "BancOrdres.h"
#include "Librairies/LibrairiesKorvo/Encodage.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "Librairies/ReseauKorvo/AttenteSynchrone.h"
#include "Librairies/ReseauKorvo/GestionUtilisateurConnecte.h"
#include "Librairies/ReseauKorvo/Interlocuteurs.h"
#include "Librairies/ReseauKorvo/OrdresEssai.h"
#include "bases/NotificationsReseau.h"
#include "platform/BoucleEvenements.h"
#include "serialisation/BinaryFormatter.h"
#include "serialisation/Erreur.h"

namespace korvo::tests {
namespace {

using namespace std::chrono_literals;

TEST(Ordres, RequetesCommandesEtComportementLocal) {
  TBancOrdres b;
  const TypeContexteUtilisateurConnecte avant = b.Utilisateurs->GetContexte();

  // A synchronous request: the answer part comes back into the order, its hook runs once.
  auto premier = b.Ordre<TPremierOrdre>();
  premier->Valeur = 21;
  TRef<IResultat> resultat;
  premier->Envoyer(nullptr, 0, resultat);
  EXPECT_FALSE(resultat);
  EXPECT_EQ(premier->Double, 42);
  EXPECT_EQ(premier->LoginExecutant, "consult");
  EXPECT_EQ(premier->ConnexionExecutant, b.Client->Ident);
  EXPECT_EQ(premier->ReponsesLues, 1);
  // The server's connected user is back to what it was.
  EXPECT_EQ(b.Utilisateurs->GetContexte(), avant);

  // Requests numbered per connection: ten sent without waiting all come back, none left pending.
  TCanalOrdres& canal = b.Client->Client->GetCanalOrdres();
  for (int i = 0; i < 10; ++i) {
    auto ordre = b.Ordre<TPremierOrdre>();
    ordre->Envoyer(TComportementAsynchrone::Comportement(), 0, resultat);
  }
  EXPECT_EQ(canal.RequetesEnAttente(0), 10u);
  EXPECT_TRUE(AttendreQue([&] { return canal.RequetesEnAttente(0) == 0; }, 20s));

  // A command runs on the server, in sending order.
  const int32_t executions = TTroisiemeOrdre::Executions;
  for (int32_t v = 1; v <= 3; ++v) {
    auto commande = b.Ordre<TTroisiemeOrdre>();
    commande->Valeur = v;
    commande->Envoyer(nullptr, 0, resultat);
  }
  EXPECT_TRUE(AttendreQue([&] { return TTroisiemeOrdre::Executions == executions + 3; }, 20s));
  EXPECT_EQ(TTroisiemeOrdre::DerniereValeur, 3);

  // The local behaviour runs in this process, without the network.
  auto local = TProprio<TPremierOrdre>(Creer<TPremierOrdre>());
  local->Valeur = 5;
  local->Envoyer(TComportementLocal::Comportement(), 0, resultat);
  EXPECT_EQ(local->Double, 10);
  EXPECT_EQ(local->ConnexionExecutant, 0u);
  EXPECT_EQ(local->ReponsesLues, 1);
  EXPECT_FALSE(b.Client->Deconnecte);
}

TEST(Ordres, LesExceptionsReviennentAvecLeurClasse) {
  TBancOrdres b;
  const TypeContexteUtilisateurConnecte avant = b.Utilisateurs->GetContexte();
  TRef<IResultat> resultat;

  // An error result travels as the answer's result object.
  auto erreur = b.Ordre<TDeuxiemeOrdre>();
  erreur->Echec = EE_ResultatErreur;
  erreur->Message = "Salle occupée";
  erreur->Envoyer(nullptr, 0, resultat);
  ASSERT_TRUE(resultat);
  EXPECT_TRUE(resultat->EstErreur());
  EXPECT_EQ(resultat->GetTexte(), "Salle occupée");

  // An EResultat keeps its class, message and child.
  auto eresultat = b.Ordre<TDeuxiemeOrdre>();
  eresultat->Echec = EE_EResultat;
  eresultat->Message = "Cours impossible";
  try {
    eresultat->Envoyer(nullptr, 0, resultat);
    ADD_FAILURE() << "pas d'exception";
  } catch (const EResultat& e) {
    EXPECT_EQ(typeid(e), typeid(EResultat));
    EXPECT_EQ(e.Message(), "Cours impossible");
    ASSERT_TRUE(e.Resultat());
    ASSERT_EQ(e.Resultat()->NombreResultats(), 1);
    EXPECT_EQ(e.Resultat()->GetResultats()[0]->GetTexte(), "Cours impossible (détail)");
  }

  // Other exceptions arrive as their message.
  for (uint8_t echec : {EE_Exception, EE_ExceptionStd}) {
    auto autre = b.Ordre<TDeuxiemeOrdre>();
    autre->Echec = echec;
    autre->Message = "Échec " + std::to_string(echec);
    try {
      autre->Envoyer(nullptr, 0, resultat);
      ADD_FAILURE() << "pas d'exception " << int{echec};
    } catch (const EExceptionSerialisable& e) {
      EXPECT_EQ(typeid(e), typeid(EExceptionSerialisable));
      EXPECT_EQ(e.Message(), "Échec " + std::to_string(echec));
    }
  }
  // The connected user comes back after each order that raised, and the link stays.
  EXPECT_EQ(b.Utilisateurs->GetContexte(), avant);
  EXPECT_FALSE(b.Client->Deconnecte);
  auto premier = b.Ordre<TPremierOrdre>();
  premier->Valeur = 1;
  premier->Envoyer(nullptr, 0, resultat);
  EXPECT_EQ(premier->Double, 2);
}

TEST(Ordres, AttenteSynchroneDelaiEtImbrication) {
  TBancOrdres b;
  TDelaiAttente delai(300ms);
  // A server that never answers: the wait ends at its delay.
  std::vector<uint32_t> recues;
  b.Banc.Serveur->SetSurOrdre([&](const TypeClientIP&, const TypeEnteteEnregistrement& entete,
                                  std::span<const uint8_t>) { recues.push_back(entete.IdRequete); });
  auto premier = b.Ordre<TPremierOrdre>();
  TRef<IResultat> resultat;
  const auto debut = std::chrono::steady_clock::now();
  EXPECT_THROW(premier->Envoyer(nullptr, 0, resultat), EExceptionReseauDelaiDepasse);
  const auto duree = std::chrono::steady_clock::now() - debut;
  EXPECT_GE(duree, 290ms);
  EXPECT_LT(duree, 10s);
  ASSERT_EQ(recues.size(), 1u);
  EXPECT_EQ(b.Client->Client->GetCanalOrdres().RequetesEnAttente(0), 0u);
  // Its late answer is dropped quietly: the link stays.
  b.Banc.Serveur->CoteTcp().Envoyer(b.Client->Ident, {OT_Ordre, GEN_Refus, recues[0], 0}, {});
  b.RendreAuCanal();
  premier->Valeur = 4;
  premier->Envoyer(nullptr, 0, resultat);
  EXPECT_EQ(premier->Double, 8);
  EXPECT_FALSE(b.Client->Deconnecte);

  // Eight waits nest; a ninth is refused, and so is a ninth synchronous request, before it is sent.
  std::vector<std::string> refus;
  std::function<void(int)> niveau = [&](int n) {
    if (n > kImbricationMaxAttentes) {
      try {
        TAttenteSynchrone::Attendre([] { return false; }, "niveau");
      } catch (const EExceptionReseauDelaiDepasse&) {
        refus.push_back("délai");
      } catch (const EExceptionReseau&) {
        refus.push_back("attente");
      }
      auto requete = b.Ordre<TPremierOrdre>();
      TRef<IResultat> r;
      try {
        requete->Envoyer(nullptr, 0, r);
      } catch (const EExceptionReseau&) {
        refus.push_back("requête");
      }
      return;
    }
    bool fini = false;
    plateforme::TBoucleEvenements::Principale().Poster([&, n] {
      niveau(n + 1);
      fini = true;
    });
    TAttenteSynchrone::Attendre([&] { return fini; }, "niveau");
  };
  niveau(1);
  EXPECT_EQ(refus, (std::vector<std::string>{"attente", "requête"}));
  EXPECT_EQ(TAttenteSynchrone::Profondeur(), 0);
}

// Wraps the bracket of a list entry and notes what it saw.
class TCrochetEssai : public TObjetInterfacable, public virtual ICrochetRequete {
  KORVO_CLASSE(TCrochetEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, ICrochetRequete)
 public:
  TCrochetEssai() : TObjetInterfacable(true) {}
  void DebutRequete() override {
    Entree->DebutRequete();
    Vus.push_back("début rang " + std::to_string(RangBaseCourante()));
  }
  void FinRequete() override {
    Entree->FinRequete();
    Vus.push_back("fin rang " + std::to_string(RangBaseCourante()));
  }
  TRef<ICrochetRequete> Entree = CrochetRequeteDe({3, nullptr, nullptr});
  std::vector<std::string> Vus;
};

TEST(Ordres, CrochetDeRequeteAutourDeChaqueOrdre) {
  TBancOrdres b;
  TRef<TCrochetEssai> crochet(CreerRef<TCrochetEssai>());
  b.Banc.Serveur->SetCrochetRequete(TRef<ICrochetRequete>(crochet.get()));
  ASSERT_EQ(RangBaseCourante(), 0);
  TRef<IResultat> resultat;
  auto premier = b.Ordre<TPremierOrdre>();
  premier->Envoyer(nullptr, 0, resultat);
  // Also around an order that raises.
  auto echec = b.Ordre<TDeuxiemeOrdre>();
  echec->Echec = EE_Exception;
  EXPECT_THROW(echec->Envoyer(nullptr, 0, resultat), EExceptionSerialisable);
  EXPECT_EQ(crochet->Vus, (std::vector<std::string>{"début rang 3", "fin rang 0", "début rang 3", "fin rang 0"}));
  EXPECT_EQ(RangBaseCourante(), 0);
  b.Banc.Serveur->SetCrochetRequete(nullptr);
}

TEST(Ordres, LeServeurInterrogeUnClient) {
  TBancOrdres b;
  TRef<IInterlocuteur> versClient;
  ASSERT_TRUE(TGestionnaireInterlocuteurs::ObtenirInterlocuteur(kInterlocuteurConnexion, b.Banc.Serveur.get(), false,
                                                                versClient, b.Client->Ident));
  TProprio<TPremierOrdre> ordre(Creer<TPremierOrdre>(versClient.get()));
  ordre->Valeur = 7;
  TRef<IResultat> resultat;
  ordre->Envoyer(nullptr, 0, resultat);
  EXPECT_EQ(ordre->Double, 14);
  // The client ran it on its link (connection 0).
  EXPECT_EQ(ordre->ConnexionExecutant, 0u);
  // A connection that is gone cannot carry an order.
  TRef<IInterlocuteur> inconnu;
  TGestionnaireInterlocuteurs::ObtenirInterlocuteur(kInterlocuteurConnexion, b.Banc.Serveur.get(), false, inconnu,
                                                    999'999);
  TProprio<TPremierOrdre> perdu(Creer<TPremierOrdre>(inconnu.get()));
  EXPECT_THROW(perdu->Envoyer(nullptr, 0, resultat), EExceptionReseauConnexion);
}

// An ORDRE body naming a class, with the common part and nothing else.
std::vector<uint8_t> CorpsNommant(const std::string& classe) {
  return EcrireCorpsOrdre([&](TBinaryFormatter& f) {
    f.EcrireString(classe);
    f.EcrireBoolean(true);
  });
}

TEST(Ordres, EchangesHostilesRefuses) {
  TBancOrdres b;
  std::vector<uint8_t> corpsException;
  try {
    throw EExceptionSerialisable("x");
  } catch (...) {
    auto ordre = TOrdreDeclencherException::DepuisExceptionCourante();
    corpsException = TCanalOrdres::EcrireRequete(*ordre);
  }
  auto notification = TProprio<TNotificationsReseau>(Creer<TNotificationsReseau>());
  auto premierOrdre = TProprio<TPremierOrdre>(Creer<TPremierOrdre>());
  struct TCas {
    const char* Nom;
    TypeGenreEnregistrement Genre;
    uint32_t Id;
    std::vector<uint8_t> Corps;
    uint16_t Numero = OT_Ordre;
  };
  const std::vector<TCas> cas{
      {"classe inconnue", GEN_Requete, 1, CorpsNommant("TClasseInexistante")},
      {"classe qui n'est pas un ordre", GEN_Requete, 1, CorpsNommant("TErreur")},
      {"corps tronqué", GEN_Requete, 1, CorpsNommant("TPremierOrdre")},
      {"réponse sans requête", GEN_Reponse, 77, {}},
      {"exception envoyée comme requête", GEN_Requete, 1, corpsException},
      {"ordre réservé aux clients", GEN_Commande, 0, TCanalOrdres::EcrireRequete(*notification)},
      {"numéro d'ordre inconnu", GEN_Requete, 1, TCanalOrdres::EcrireRequete(*premierOrdre), 99},
      {"genre d'enregistrement inconnu", static_cast<TypeGenreEnregistrement>(9), 1,
       TCanalOrdres::EcrireRequete(*premierOrdre)},
  };
  for (const TCas& c : cas) {
    auto client = b.NouveauClient("consult", "lecture");
    const size_t rapports = b.Banc.RapportsSecurite.size();
    client->Client->Envoyer({c.Numero, c.Genre, c.Id, 0}, c.Corps);
    EXPECT_TRUE(client->AttendreDeconnexion()) << c.Nom;
    ASSERT_EQ(b.Banc.RapportsSecurite.size(), rapports + 1) << c.Nom;
    EXPECT_EQ(b.Banc.RapportsSecurite.back(), kEvenementEchangeDonnees) << c.Nom;
  }
  // The first client was never touched.
  auto premier = b.Ordre<TPremierOrdre>();
  TRef<IResultat> resultat;
  premier->Envoyer(nullptr, 0, resultat);
  EXPECT_FALSE(b.Client->Deconnecte);
}

TEST(Ordres, AuPlus64RequetesEnAttente) {
  TBancOrdres b;
  // On the sending side: a server that does not answer keeps 64 requests pending; the 65th is refused here.
  b.Banc.Serveur->SetSurOrdre([](const TypeClientIP&, const TypeEnteteEnregistrement&, std::span<const uint8_t>) {});
  std::vector<TProprio<TPremierOrdre>> ordres;
  TRef<IResultat> resultat;
  for (size_t i = 0; i < kMaxRequetesEnAttente; ++i) {
    ordres.push_back(b.Ordre<TPremierOrdre>());
    ordres.back()->Envoyer(TComportementAsynchrone::Comportement(), 0, resultat);
  }
  auto de_trop = b.Ordre<TPremierOrdre>();
  EXPECT_THROW(de_trop->Envoyer(TComportementAsynchrone::Comportement(), 0, resultat), EExceptionReseau);
  EXPECT_EQ(b.Client->Client->GetCanalOrdres().RequetesEnAttente(0), kMaxRequetesEnAttente);

  // On the receiving side: a burst of requests written at once queues at most 64 of them; the others are refused
  // (kind 4) and counted, the link stays.
  b.RendreAuCanal();
  auto rafale = b.NouveauClient("modif", "modif");
  size_t refus = 0, reponses = 0;
  rafale->Client->SetSurEnregistrement([&](const TypeEnteteEnregistrement& entete, std::span<const uint8_t>) {
    (entete.Genre == GEN_Refus ? refus : reponses) += 1;
  });
  const size_t rapports = b.Banc.RapportsSecurite.size();
  auto ordre = TProprio<TPremierOrdre>(Creer<TPremierOrdre>());
  const std::vector<uint8_t> corps = TCanalOrdres::EcrireRequete(*ordre);
  std::vector<uint8_t> octets;
  constexpr uint32_t kRafale = 400;
  for (uint32_t id = 1; id <= kRafale; ++id)
    AjouterTrame(octets, EcrireEnregistrement({OT_Ordre, GEN_Requete, id, 0}, corps));
  rafale->Client->EnvoyerOctets(octets);
  EXPECT_TRUE(AttendreQue([&] { return refus + reponses == kRafale; }, 30s));
  EXPECT_GT(refus, 0u);
  EXPECT_GE(reponses, kMaxRequetesEnAttente);
  EXPECT_GT(b.Banc.RapportsSecurite.size(), rapports);
  EXPECT_FALSE(rafale->Deconnecte);
}

}  // namespace
}  // namespace korvo::tests
