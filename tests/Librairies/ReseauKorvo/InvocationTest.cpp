// A published service called by a client as if it were local, over TLS on loopback: results and output values,
// the annex data reaching the list's manager byte for byte, an EResultat raised by the service coming back with its
// class, message and child, the client mask checked before any argument is decoded, unknown lists and services; and
// the admission of orders while exclusive mode is held.
#include "BancOrdres.h"
#include "EtatModeExclusifEssai.h"
#include "Librairies/ReseauKorvo/InvocationService.h"
#include "serialisation/Erreur.h"
#include "tables/ProxyServiceInvocableGenerique.h"

namespace korvo::tests {

class IServicePlanningEssai : public virtual IInterface {
  KORVO_INTERFACE(IServicePlanningEssai, "{5F1C8E27-3A94-4D06-B8E1-92C47A6D0F35}")
 public:
  virtual int32_t Additionner(int32_t a, int32_t b) = 0;
  virtual void Decomposer(const std::string& texte, int32_t& longueur) = 0;
  virtual void Refuser(const std::string& message) = 0;
};
KORVO_INVOCABLE(IServicePlanningEssai, (Additionner, a, b), (Decomposer, texte, out longueur), (Refuser, message));

class IServiceOctetsEssai : public virtual IInterface {
  KORVO_INTERFACE(IServiceOctetsEssai, "{0B7E4A19-6C2D-4F83-9A51-D3E8F2706B4C}")
 public:
  virtual int32_t Telecharger(int32_t taille, std::vector<uint8_t>& octets) = 0;
};
KORVO_INVOCABLE(IServiceOctetsEssai, (Telecharger, taille, out octets));

namespace {

using namespace std::chrono_literals;

class TServicePlanningEssai : public TObjetInterfacable, public virtual IServicePlanningEssai {
  KORVO_CLASSE(TServicePlanningEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IServicePlanningEssai)
 public:
  TServicePlanningEssai() : TObjetInterfacable(true) {}
  int32_t Additionner(int32_t a, int32_t b) override {
    ++Appels;
    return a + b;
  }
  void Decomposer(const std::string& texte, int32_t& longueur) override {
    ++Appels;
    longueur = static_cast<int32_t>(texte.size());
  }
  void Refuser(const std::string& message) override {
    ++Appels;
    TRef<IResultat> parent(CreerRef<TErreur>(message));
    parent->AjouterResultat(TRef<IResultat>(CreerRef<TErreur>("enfant")).get());
    throw EResultat(parent);
  }
  int Appels = 0;
};

// Keeps the annex data of each call and how it ended.
class TAnnexesEssai : public TObjetInterfacable, public virtual IGestionDonneesAnnexes {
  KORVO_CLASSE(TAnnexesEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IGestionDonneesAnnexes)
 public:
  TAnnexesEssai() : TObjetInterfacable(true) {}
  TRef<IInterface> OuvrirContexte(const TypeOctets& annexes) override {
    Recues.push_back(annexes);
    return nullptr;
  }
  void FermerContexte(IInterface*, bool succes) override { Succes.push_back(succes); }
  std::vector<TypeOctets> Recues;
  std::vector<bool> Succes;
};

// `taille` bytes numbered from the size; answers the size.
class TServiceOctetsEssai : public TObjetInterfacable, public virtual IServiceOctetsEssai {
  KORVO_CLASSE(TServiceOctetsEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IServiceOctetsEssai)
 public:
  TServiceOctetsEssai() : TObjetInterfacable(true) {}
  int32_t Telecharger(int32_t taille, std::vector<uint8_t>& octets) override {
    octets = Octets(taille);
    return taille;
  }
  static std::vector<uint8_t> Octets(int32_t taille) {
    std::vector<uint8_t> o(static_cast<size_t>(taille));
    for (size_t i = 0; i < o.size(); ++i) o[i] = static_cast<uint8_t>(i * 7 + static_cast<size_t>(taille));
    return o;
  }
};

// The served proxy, its result cut by `Coupe` bytes at the end when asked.
class TProxyOctetsCoupes : public TProxyServiceInvocableGenerique<IServiceOctetsEssai> {
  KORVO_CLASSE(TProxyOctetsCoupes, TProxyServiceInvocableGenerique<IServiceOctetsEssai>)
 public:
  using TProxyServiceInvocableGenerique<IServiceOctetsEssai>::TProxyServiceInvocableGenerique;
  void Invoquer(int32_t methode, IInterface* contexte, TypeOctets& resultat, const TypeOctets& arguments) override {
    TProxyServiceInvocableGenerique<IServiceOctetsEssai>::Invoquer(methode, contexte, resultat, arguments);
    resultat.resize(resultat.size() - std::min(resultat.size(), Coupe));
  }
  size_t Coupe = 0;
};

// The served list of the published base (planning clients only) and a client's list bound to the network invoker.
struct TBancInvocation : TBancOrdres {
  TRef<TServicePlanningEssai> Service{CreerRef<TServicePlanningEssai>()};
  TRef<TAnnexesEssai> Annexes{CreerRef<TAnnexesEssai>()};
  TRef<TServiceOctetsEssai> ServiceOctets{CreerRef<TServiceOctetsEssai>()};
  TProxyOctetsCoupes* ProxyOctets = nullptr;  // held by Servie
  TListeProxiesServicesInvocables Servie;
  TListeProxiesServicesInvocables Cliente;
  TRef<TNetInvocateurService> Invocateur;

  explicit TBancInvocation(int32_t typeClient = kClientPlanning) {
    InitialiserInvocationService();
    Servie.AjouterProxy(
        Creer<TProxyServiceInvocableGenerique<IServicePlanningEssai>>(Service.get(), false, kClientPlanning).release());
    Servie.SetGestionDonneesAnnexes(Annexes.get());
    TTableListesProxies::Inscrire(&Servie);
    Invocateur = TRef<TNetInvocateurService>(
        CreerRef<TNetInvocateurService>(VersServeur.get(), typeClient, Servie.IdentifiantReseau()));
    TRef<IProxyServiceInvocable> proxy(CreerRef<TProxyServiceInvocableGenerique<IServicePlanningEssai>>());
    Invocateur->Lier(proxy.get());
    Cliente.AjouterProxy(proxy.get());
    auto* octets = Creer<TProxyOctetsCoupes>(ServiceOctets.get(), false, kClientPlanning).release();
    ProxyOctets = octets;
    Servie.AjouterProxy(octets);
    TRef<IProxyServiceInvocable> proxyOctets(CreerRef<TProxyServiceInvocableGenerique<IServiceOctetsEssai>>());
    Invocateur->Lier(proxyOctets.get());
    Cliente.AjouterProxy(proxyOctets.get());
  }
  ~TBancInvocation() { TTableListesProxies::Retirer(&Servie); }
  TRef<IServicePlanningEssai> Distant() { return Cliente.GetService<IServicePlanningEssai>(); }
};

TEST(Invocation, ServicePublieAppeleCommeEnLocal) {
  TBancInvocation b;
  const TypeOctets annexes{0, 1, 2, 0x7F, 0x80, 0xFF, 0};
  b.Invocateur->SetFournisseurAnnexes([&] { return annexes; });
  TRef<IServicePlanningEssai> distant = b.Distant();
  ASSERT_TRUE(distant);
  EXPECT_EQ(distant->Additionner(40, 2), 42);
  int32_t longueur = 0;
  distant->Decomposer("Emploi du temps", longueur);
  EXPECT_EQ(longueur, 15);
  EXPECT_EQ(b.Service->Appels, 2);
  ASSERT_EQ(b.Annexes->Recues.size(), 2u);
  EXPECT_EQ(b.Annexes->Recues[0], annexes);
  EXPECT_EQ(b.Annexes->Succes, (std::vector<bool>{true, true}));

  // An EResultat of the service: same class, message and child at the caller; the annex context closed as failed.
  try {
    distant->Refuser("Salle indisponible");
    ADD_FAILURE() << "pas d'exception";
  } catch (const EResultat& e) {
    EXPECT_EQ(typeid(e), typeid(EResultat));
    EXPECT_EQ(e.Message(), "Salle indisponible");
    ASSERT_TRUE(e.Resultat());
    ASSERT_EQ(e.Resultat()->NombreResultats(), 1);
    EXPECT_EQ(e.Resultat()->GetResultats()[0]->GetTexte(), "enfant");
  }
  EXPECT_EQ(b.Annexes->Succes.back(), false);
  EXPECT_FALSE(b.Client->Deconnecte);
}

TEST(Invocation, OctetsEnSortieDeToutesTailles) {
  // Byte arrays out of a call are read where the answer holds them and handed to the caller's variable, which held
  // other bytes before: the caller gets exactly the service's bytes, at every size (frames in pieces included).
  TBancInvocation b;
  TRef<IServiceOctetsEssai> distant = b.Cliente.GetService<IServiceOctetsEssai>();
  ASSERT_TRUE(distant);
  // Large sizes come twice and after a large former value: the second runs on buffers kept from the first.
  struct TCas {
    int32_t Taille;
    size_t Avant;  // bytes the caller's variable held
  };
  for (const TCas cas : {TCas{0, 17}, TCas{1, 17}, TCas{4095, 17}, TCas{70'000, 17}, TCas{(3 << 20) + 5, 17},
                         TCas{(3 << 20) + 5, (2 << 20) + 1}, TCas{2 << 20, 3 << 20}, TCas{0, 3 << 20}}) {
    std::vector<uint8_t> octets(cas.Avant, 0xAB);
    EXPECT_EQ(distant->Telecharger(cas.Taille, octets), cas.Taille);
    EXPECT_EQ(octets, TServiceOctetsEssai::Octets(cas.Taille)) << cas.Taille;
  }
  // A result cut short: the caller gets the reading failure itself, its variable as it was, and the connection
  // serves the next call.
  struct TCoupe {
    size_t Coupe;
    int32_t Taille;
    size_t Avant;
  };
  for (const TCoupe cas : {TCoupe{1, 100'000, 3}, TCoupe{70'000, 100'000, 3}, TCoupe{1, (3 << 20) + 5, (2 << 20) + 1},
                           TCoupe{2 << 20, (3 << 20) + 5, 3}}) {
    b.ProxyOctets->Coupe = cas.Coupe;
    std::vector<uint8_t> octets(cas.Avant, 1);
    EXPECT_THROW(distant->Telecharger(cas.Taille, octets), EReadError) << cas.Coupe;
    EXPECT_EQ(octets, std::vector<uint8_t>(cas.Avant, 1));
  }
  b.ProxyOctets->Coupe = 0;
  std::vector<uint8_t> octets;
  EXPECT_EQ(distant->Telecharger(5, octets), 5);
  EXPECT_EQ(octets, TServiceOctetsEssai::Octets(5));
  EXPECT_FALSE(b.Client->Deconnecte);
}

TEST(Invocation, MasqueDesClientsEtServicesInconnus) {
  // A user-base copy's kind is outside the planning proxy's mask: refused before any argument is decoded (the annex
  // manager never opens, the service is not called).
  {
    TBancInvocation b(kClientCopieBaseUtilisateurs);
    EXPECT_THROW(b.Distant()->Additionner(1, 2), EExceptionReseauRefus);
    EXPECT_TRUE(b.Annexes->Recues.empty());
    EXPECT_EQ(b.Service->Appels, 0);
  }
  // The local kind never comes from the network, whatever the mask.
  {
    TBancInvocation b(kClientPlanning | kClientLocal);
    EXPECT_THROW(b.Distant()->Additionner(1, 2), EExceptionReseauRefus);
    EXPECT_EQ(b.Service->Appels, 0);
  }
  // A list the server does not serve, and a service its list does not hold: "Service non recensé".
  TBancInvocation b;
  auto ordre = b.Ordre<TOrdreInvocationService>();
  ordre->IdentifiantListe = TGUID::Nouveau();
  ordre->Service = IServicePlanningEssai::IID;
  ordre->Methode = 3;
  ordre->TypeClient = kClientPlanning;
  TRef<IResultat> resultat;
  for (int cas = 0; cas < 2; ++cas) {
    try {
      ordre->Envoyer(nullptr, 0, resultat);
      ADD_FAILURE() << cas;
    } catch (const EExceptionSerialisable& e) {
      EXPECT_NE(e.Message().find("Service non recensé"), std::string::npos) << e.Message();
    }
    ordre->IdentifiantListe = b.Servie.IdentifiantReseau();
    ordre->Service = TGUID::Nouveau();
  }
  EXPECT_EQ(b.Service->Appels, 0);
}

// Exclusive mode held by one connection.
TEST(ModeExclusif, AdmissionSelonLesOptionsDeLOrdre) {
  TBancOrdres b;
  auto autre = b.NouveauClient("modif", "modif");
  TRef<IInterlocuteur> versServeurAutre;
  TGestionnaireInterlocuteurs::ObtenirInterlocuteur(kInterlocuteurConnexion, autre->Client.get(), false,
                                                    versServeurAutre, 0);
  TRef<TEtatModeExclusifEssai> etat(CreerRef<TEtatModeExclusifEssai>());
  etat->Detenteur = b.Client->Ident;
  TSingletonDictionnaireExtensions::AjouterExtension(IConsultationEtatModeExclusif::IID, etat.get());
  std::vector<std::pair<std::string, uint32_t>> demandes;
  b.Banc.Serveur->SetAutoriserOrdre([&](uint32_t ident, const std::string& classe, uint32_t options, uint32_t) {
    demandes.emplace_back(classe, options);
    return AdmissionSelonModeExclusif(ident, options);
  });
  struct TCas {
    const char* Nom;
    bool Detenteur;
    int32_t Options;
    bool Admis;
  };
  const std::vector<TCas> cas{
      {"0 d'un autre", false, 0, true},
      {"1 d'un autre", false, 1, false},
      {"1|4 d'un autre", false, 1 | 4, true},
      {"1|8 du détenteur", true, 1 | 8, true},
      {"1|4 du détenteur", true, 1 | 4, false},
      {"1|8 d'un autre", false, 1 | 8, false},
      // Addressing bits stay on the sending side.
      {"1|0x80 d'un autre", false, 1 | 0x80, false},
  };
  for (const TCas& c : cas) {
    TProprio<TPremierOrdre> ordre(Creer<TPremierOrdre>(c.Detenteur ? b.VersServeur.get() : versServeurAutre.get()));
    ordre->Valeur = 3;
    TRef<IResultat> resultat;
    bool admis = true;
    try {
      ordre->Envoyer(nullptr, c.Options, resultat);
    } catch (const EExceptionReseauRefus&) {
      admis = false;
    }
    EXPECT_EQ(admis, c.Admis) << c.Nom;
    EXPECT_EQ(ordre->Double, c.Admis ? 6 : 0) << c.Nom;
    ASSERT_FALSE(demandes.empty()) << c.Nom;
    EXPECT_EQ(demandes.back(), std::make_pair(std::string("TPremierOrdre"), static_cast<uint32_t>(c.Options & 0x0D)))
        << c.Nom;
  }

  // Without a callback, requests wait for the end of exclusive mode (refused meanwhile); commands pass.
  b.Banc.Serveur->SetAutoriserOrdre(nullptr);
  TProprio<TPremierOrdre> requete(Creer<TPremierOrdre>(b.VersServeur.get()));
  TRef<IResultat> resultat;
  EXPECT_THROW(requete->Envoyer(nullptr, 0, resultat), EExceptionReseauRefus);
  const int32_t executions = TTroisiemeOrdre::Executions;
  TProprio<TTroisiemeOrdre> commande(Creer<TTroisiemeOrdre>(versServeurAutre.get()));
  commande->Envoyer(nullptr, 0, resultat);
  EXPECT_TRUE(AttendreQue([&] { return TTroisiemeOrdre::Executions == executions + 1; }, 20s));
  etat->Actif = false;
  requete->Envoyer(nullptr, 0, resultat);
  EXPECT_EQ(requete->Double, 0);
  EXPECT_EQ(requete->ReponsesLues, 1);
  TSingletonDictionnaireExtensions::SupprimerExtension(IConsultationEtatModeExclusif::IID);
}

}  // namespace
}  // namespace korvo::tests
