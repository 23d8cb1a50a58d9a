// A client fills a proxy list from a server over TLS on loopback: the published base's identifier from the
// bootstrap list, the proxies of its client kind (and the notification proxies, and the annex-data manager when its
// class crosses), then calls the published test service through them as if local; the client mask is checked on
// the server before any argument is decoded, and the bootstrap kind reaches only the bootstrap services.
#include <typeinfo>

#include "BancOrdres.h"
#include "Librairies/ReseauKorvo/ProxiesDistants.h"
#include "Librairies/ReseauKorvo/ServicesEssai.h"
#include "serialisation/Erreur.h"

namespace korvo::tests {

class INotificationEssai : public virtual IInterface {
  KORVO_INTERFACE(INotificationEssai, "{C81F5A3E-0B27-4D96-A4E3-6F19B8D20C57}")
 public:
  virtual void Signaler(const std::string& texte) = 0;
};
KORVO_INVOCABLE(INotificationEssai, (Signaler, texte));

namespace {

// An annex-data manager whose class crosses the network.
class TAnnexesSerialisables : public TObjetSerialisable, public virtual IGestionDonneesAnnexes {
  KORVO_SERIALISABLE(TAnnexesSerialisables, TObjetSerialisable)
  KORVO_INTERFACES(TObjetSerialisable, IGestionDonneesAnnexes)
 public:
  TAnnexesSerialisables() : TObjetSerialisable(true) {}
  TRef<IInterface> OuvrirContexte(const TypeOctets&) override { return nullptr; }
  void FermerContexte(IInterface*, bool) override {}
};

// One that does not.
class TAnnexesLocales : public TObjetInterfacable, public virtual IGestionDonneesAnnexes {
  KORVO_CLASSE(TAnnexesLocales, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IGestionDonneesAnnexes)
 public:
  TAnnexesLocales() : TObjetInterfacable(true) {}
  TRef<IInterface> OuvrirContexte(const TypeOctets&) override { return nullptr; }
  void FermerContexte(IInterface*, bool) override {}
};

struct TBancProxies : TBancOrdres {
  TServeurServicesEssai Serveur;
  TRef<TFabriqueProxiesDistants> Fabrique{CreerRef<TFabriqueProxiesDistants>()};
  TBancProxies() {
    DeclarerMetaInfoClasse<TAnnexesSerialisables>();
    // The notification interface the server hands out to planning clients.
    Serveur.Notifications.AjouterProxy(
        TRef<IProxyServiceInvocable>(
            CreerRef<TProxyServiceInvocableGenerique<INotificationEssai>>(nullptr, false, kClientPlanning))
            .get());
  }
};

TEST(ProxiesDistants, LeClientRemplitSaListePuisAppelleLeServicePublie) {
  TBancProxies b;
  TGestionnaireInvocateursMultiplesCS gestionnaire;
  TListeProxiesServicesInvocables liste;
  b.Fabrique->RemplirProxiesDistants(&liste, b.VersServeur.get(), 0, kClientPlanning, &gestionnaire);
  // The planning proxies only: the proxy manager answers the bootstrap kind alone.
  EXPECT_EQ(liste.Nombre(), 1);
  EXPECT_TRUE(liste.ProxyRecense(IServiceEssai::IID));
  EXPECT_TRUE(gestionnaire.ListeProxies().ProxyRecense(INotificationEssai::IID));
  EXPECT_FALSE(liste.GestionDonneesAnnexes());

  TRef<IServiceEssai> distant = liste.GetService<IServiceEssai>();
  ASSERT_TRUE(distant);
  EXPECT_EQ(distant->Additionner(40, 2), 42);
  int32_t longueur = 0;
  distant->Mesurer("Emploi du temps", longueur);
  EXPECT_EQ(longueur, 15);
  try {
    distant->Refuser("Salle fermée");
    ADD_FAILURE() << "pas d'exception";
  } catch (const EResultat& e) {
    EXPECT_EQ(typeid(e), typeid(EResultat));
    EXPECT_EQ(e.Message(), "Salle fermée");
    ASSERT_TRUE(e.Resultat());
    ASSERT_EQ(e.Resultat()->NombreResultats(), 1);
    EXPECT_EQ(e.Resultat()->GetResultats()[0]->GetTexte(), "détail");
  }
  EXPECT_EQ(b.Serveur.Service->Appels, 3);
  EXPECT_FALSE(b.Client->Deconnecte);

  // A kind no proxy's mask holds gets nothing.
  TGestionnaireInvocateursMultiplesCS autreGestionnaire;
  TListeProxiesServicesInvocables vide;
  b.Fabrique->RemplirProxiesDistants(&vide, b.VersServeur.get(), 2, kClientCopieBaseUtilisateurs, &autreGestionnaire);
  EXPECT_EQ(vide.Nombre(), 0);
  EXPECT_EQ(autreGestionnaire.ListeProxies().Nombre(), 0);
}

TEST(ProxiesDistants, LeGestionnaireDAnnexesPasseQuandSaClasseSeSerialise) {
  TBancProxies b;
  struct TCas {
    const char* Nom;
    TRef<IGestionDonneesAnnexes> Gestion;
    bool Recu;
  };
  const std::vector<TCas> cas{
      {"sérialisable", TRef<IGestionDonneesAnnexes>(CreerRef<TAnnexesSerialisables>()), true},
      {"local", TRef<IGestionDonneesAnnexes>(CreerRef<TAnnexesLocales>()), false},
  };
  for (const TCas& c : cas) {
    b.Serveur.Publiee.SetGestionDonneesAnnexes(c.Gestion.get());
    TListeProxiesServicesInvocables liste;
    b.Fabrique->RemplirProxiesDistants(&liste, b.VersServeur.get(), 0, kClientPlanning, nullptr);
    TRef<IGestionDonneesAnnexes> recu = liste.GestionDonneesAnnexes();
    EXPECT_EQ(static_cast<bool>(recu), c.Recu) << c.Nom;
    if (recu) {
      EXPECT_NE(recu.get(), c.Gestion.get()) << c.Nom;
      EXPECT_TRUE(Supports<IGestionDonneesAnnexes>(recu)) << c.Nom;
    }
    EXPECT_EQ(liste.Nombre(), 1) << c.Nom;
  }
  b.Serveur.Publiee.SetGestionDonneesAnnexes(nullptr);
}

TEST(ProxiesDistants, LaCopieDUneBaseSeRemplitParLeRegistreDExtensions) {
  TBancProxies b;
  TSingletonDictionnaireExtensions::AjouterExtension(IFabriqueProxiesDistants::IID, b.Fabrique.get());
  {
    TProxiesBaseCliente liste(b.VersServeur.get(), 1, kClientPlanning, nullptr);
    ASSERT_TRUE(liste.ProxyRecense(IServiceEssai::IID));
    EXPECT_EQ(liste.GetService<IServiceEssai>()->Additionner(1, 2), 3);
  }
  TSingletonDictionnaireExtensions::SupprimerExtension(IFabriqueProxiesDistants::IID);
  // The interlocutor's own list is the bootstrap list: the published base's identifier comes from there.
  auto* avec = dynamic_cast<IAvecListeProxies*>(b.VersServeur.get());
  ASSERT_TRUE(avec);
  TRef<IServiceBasePubliee> basePubliee = avec->GetListeProxies()->GetService<IServiceBasePubliee>();
  ASSERT_TRUE(basePubliee);
  EXPECT_EQ(basePubliee->IdentifiantReseauBasePubliee(), b.Serveur.Publiee.IdentifiantReseau());
}

// Garbage argument bytes show which calls got past the mask: those are decoded and fail on the bytes, the others
// are refused first.
TEST(ProxiesDistants, LeMasqueEstVerifieAvantToutDecodage) {
  TBancProxies b;
  enum TIssue { Refusee, Decodee, Repondue };
  struct TCas {
    const char* Nom;
    bool Amorce;
    TGUID Service;
    int32_t TypeClient;
    TypeOctets Arguments;
    TIssue Issue;
  };
  const TypeOctets illisible{0xFF, 0xFF, 0xFF};
  const std::vector<TCas> cas{
      {"copie de base hors du masque", false, IServiceEssai::IID, kClientCopieBaseUtilisateurs, illisible, Refusee},
      {"client de planning", false, IServiceEssai::IID, kClientPlanning, illisible, Decodee},
      {"amorce vers un service publié", false, IServiceEssai::IID, kClientLocal, illisible, Refusee},
      {"amorce et planning", false, IServiceEssai::IID, kClientLocal | kClientPlanning, illisible, Refusee},
      {"planning vers la gestion des proxies", false, IServiceGestionProxies::IID, kClientPlanning, illisible, Refusee},
      {"amorce vers la gestion des proxies", false, IServiceGestionProxies::IID, kClientLocal, illisible, Decodee},
      {"amorce vers la base publiée", true, IServiceBasePubliee::IID, kClientLocal, {}, Repondue},
      {"planning vers la liste d'amorce", true, IServiceBasePubliee::IID, kClientPlanning, {}, Refusee},
  };
  for (const TCas& c : cas) {
    auto ordre = b.Ordre<TOrdreInvocationService>();
    ordre->IdentifiantListe = c.Amorce ? kIdentifiantListeAmorce : b.Serveur.Publiee.IdentifiantReseau();
    ordre->Service = c.Service;
    ordre->Methode = 3;
    ordre->TypeClient = c.TypeClient;
    ordre->Arguments = c.Arguments;
    TRef<IResultat> resultat;
    TIssue issue = Repondue;
    std::string message;
    try {
      ordre->Envoyer(nullptr, 0, resultat);
    } catch (const EExceptionReseauRefus& e) {
      issue = Refusee;
      message = e.Message();
    } catch (const Exception& e) {
      issue = Decodee;
      message = e.Message();
    }
    EXPECT_EQ(issue, c.Issue) << c.Nom << " : " << message;
    if (issue == Repondue) {
      EXPECT_EQ(ordre->Resultat.size(), 16u) << c.Nom;
    }
  }
  EXPECT_EQ(b.Serveur.Service->Appels, 0);
  EXPECT_FALSE(b.Client->Deconnecte);
}

}  // namespace
}  // namespace korvo::tests
