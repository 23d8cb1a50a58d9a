// Exclusive mode on loopback: a data server with its exclusive-mode state, five logged clients and the
// notifications each of them gets; the four orders' bytes.

#include <gtest/gtest.h>

#include <cctype>

#include "BancOrdres.h"
#include "Librairies/LibrairiesKorvo/Encodage.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "planning/evaluation/CacheElevesEnCommun.h"
#include "planning/evaluation/CacheLiens.h"
#include "planning/evaluation/ObjetsBaseServie.h"
#include "planning/genplanning/ConstructeurPlanning.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Configuration.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "serialisation/BinaryFormatter.h"
#include "serveur/ChargementProxiesBaseServeur.h"
#include "serveur/GestionEtatModeExclusif.h"
#include "serveur/GestionModeExclusifServeur.h"
#include "serveur/InterlocuteurDiffusionTCP.h"
#include "serveur/OrdresModeExclusif.h"

namespace korvo::tests {
namespace {

// A notification as a client received it.
struct TNotifRecue {
  bool Verrou;  // TNotifierChangementVerrouModeExclusif, else TNotifierChangementModeExclusif
  TypeGenreProcess Genre;
  uint32_t Ident;
  bool Valeur;
  bool operator==(const TNotifRecue&) const = default;
};

TProprio<TOrdreReseau> LireOrdreRecu(std::span<const uint8_t> corps) {
  TMemoryStream flux;
  flux.WriteBuffer(corps.data(), static_cast<int64_t>(corps.size()));
  flux.SetPosition(0);
  TProprio<TBinaryFormatter> f(Creer<TBinaryFormatter>(&TEncodage::UTF8(), false, &flux));
  f->SetAvecExceptions(true);
  return TProprio<TOrdreReseau>(LireObjet<TOrdreReseau>(f.get(), TFSModeRequete::Format()));
}

// A logged client whose received commands are kept, its answers going to its order channel.
struct TClientExclusif {
  std::unique_ptr<TClientBanc> Banc;
  TRef<IInterlocuteur> Vers;
  std::vector<TNotifRecue> Notifs;
  uint32_t Ident() const { return Banc->Ident; }
};

class TBancModeExclusif {
 public:
  TGestionnaireInvocateursMultiples App;
  TRef<TGestionEtatModeExclusifServeur> Etat;
  TRef<TGestionnaireInterlocuteurs> Interlocuteurs;
  TListeProxiesServicesApplicatifServeur Liste;
  std::vector<std::string> Traces;
  std::vector<TEvenementChangementModeExclusif> EvenementsMode;
  std::vector<TEvenementChangementVerrouModeExclusif> EvenementsVerrou;
  TBancOrdres B;
  // SPR and modif (AutoriseModif), consult (AutoriseConsult), http (an HTTP server), all on the published base;
  // archive on an archive base.
  std::vector<std::unique_ptr<TClientExclusif>> Clients;

  TBancModeExclusif()
      : B("SPR", "secret", [this](TServeurBanc& banc) {
          InitialiserOrdresModeExclusif();
          banc.Source->Ajouter({{107, GUC_Standard, "http"}, "http", AutoriseModif});
          banc.Source->Ajouter({{108, GUC_Standard, "archive"}, "archive", AutoriseModif});
          Etat = TRef<TGestionEtatModeExclusifServeur>(CreerRef<TGestionEtatModeExclusifServeur>(
              App, std::vector<std::unique_ptr<TAbonneChangementModeExclusif>>{}, *banc.Serveur));
          Etat->SetTraceurEvenementsTcp([this](const std::string& ligne) { Traces.push_back(ligne); });
          TSingletonDictionnaireExtensions::AjouterExtensions(
              {IManipulationEtatModeExclusif::IID, IConsultationEtatModeExclusif::IID}, Etat.get());
          TSingletonDictionnaireExtensions::AjouterExtension(
              IGestionModeExclusifServeur::IID, TRef<IInterface>(CreerRef<TGestionModeExclusifServeur>()).get());
          Interlocuteurs = TRef<TGestionnaireInterlocuteurs>(CreerRef<TGestionnaireInterlocuteurs>(true));
          Interlocuteurs->Inscrire(
              kInterlocuteurDiffusionTCP,
              TRef<IInterlocuteur>(CreerRef<TInterlocuteurDiffusionTCP>(banc.Serveur.get(), &Liste)).get());
          TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID, Interlocuteurs.get());
        }) {
    Ecouter<TEvenementChangementModeExclusif>(
        App, this, [this](const TEvenementChangementModeExclusif& e) { EvenementsMode.push_back(e); });
    Ecouter<TEvenementChangementVerrouModeExclusif>(
        App, this, [this](const TEvenementChangementVerrouModeExclusif& e) { EvenementsVerrou.push_back(e); });
    auto premier = std::make_unique<TClientExclusif>();
    premier->Banc = std::move(B.Client);
    premier->Vers = B.VersServeur;
    Garder(std::move(premier), GP_Client, GBD_BasePubliee);
    Ajouter("modif", "modif", GP_Client, GBD_BasePubliee);
    Ajouter("consult", "lecture", GP_Client, GBD_BasePubliee);
    Ajouter("http", "http", GP_ServeurHttp, GBD_BasePubliee);
    Ajouter("archive", "archive", GP_Client, GBD_BaseArchive);
  }
  ~TBancModeExclusif() {
    Clients.clear();
    Interlocuteurs->Liberer();
    for (const TGUID& guid :
         {IManipulationEtatModeExclusif::IID, IGestionModeExclusifServeur::IID, IGestionnaireInterlocuteurs::IID})
      TSingletonDictionnaireExtensions::SupprimerExtension(guid);
    // Before the server it listens to.
    Etat = nullptr;
  }

  TClientExclusif& Spr() { return *Clients[0]; }
  TClientExclusif& Modif() { return *Clients[1]; }
  TClientExclusif& Consult() { return *Clients[2]; }
  TClientExclusif& Http() { return *Clients[3]; }
  TClientExclusif& Archive() { return *Clients[4]; }

  void Ajouter(const std::string& login, const std::string& motDePasse, TypeGenreProcess genre,
               TypeGenreBaseDemandee base) {
    auto c = std::make_unique<TClientExclusif>();
    c->Banc = B.NouveauClient(login, motDePasse);
    TGestionnaireInterlocuteurs::ObtenirInterlocuteur(kInterlocuteurConnexion, c->Banc->Client.get(), false, c->Vers,
                                                      0);
    Garder(std::move(c), genre, base);
  }
  void Garder(std::unique_ptr<TClientExclusif> c, TypeGenreProcess genre, TypeGenreBaseDemandee base) {
    TClientExclusif* client = c.get();
    TKvClientServeur* kv = client->Banc->Client.get();
    kv->SetSurEnregistrement([client, kv](const TypeEnteteEnregistrement& e, std::span<const uint8_t> corps) {
      if (e.Genre != GEN_Commande) {
        kv->GetCanalOrdres().Recevoir(0, e, corps);
        return;
      }
      TProprio<TOrdreReseau> ordre = LireOrdreRecu(corps);
      if (auto* m = dynamic_cast<TNotifierChangementModeExclusif*>(ordre.get()))
        client->Notifs.push_back({false, m->FGenreProcess, m->FIdentConnexion, m->FModeExclusif});
      else if (auto* v = dynamic_cast<TNotifierChangementVerrouModeExclusif*>(ordre.get()))
        client->Notifs.push_back({true, v->FGenreProcess, v->FIdentConnexion, v->FVerrouModeExclusif});
    });
    B.Banc.Serveur->CoteTcp().ModifierClient(client->Ident(), [&](TypeClientIP& ip) {
      ip.GenreClient = genre;
      ip.GenreBaseDemandee = base;
    });
    Clients.push_back(std::move(c));
  }

  bool Demander(TClientExclusif& c) {
    auto ordre = CreerProprio<TDemanderModeExclusif>(c.Vers.get());
    ordre->FAction = AE_ChangementManuelMode;
    ordre->Envoyer(false, kOptionModeExclusifControle);
    return ordre->FAccorde;
  }
  bool Liberer(TClientExclusif& c, bool validees) {
    auto ordre = CreerProprio<TLibererModeExclusif>(c.Vers.get());
    ordre->FModificationsValidees = validees;
    ordre->Envoyer(false, kOptionModeExclusifControle);
    return ordre->FLibere;
  }
  // Waits until every client got `n` more notifications than `avant`.
  void OublierNotifs() {
    for (auto& c : Clients) c->Notifs.clear();
  }
  bool AttendreNotifs(TClientExclusif& c, size_t n) {
    return AttendreQue([&] { return c.Notifs.size() >= n; }, std::chrono::seconds(10)) && c.Notifs.size() == n;
  }
};

const TNotifRecue kServeurExclusif{false, GP_Serveur, 0, true};
const TNotifRecue kServeurLibre{false, GP_Serveur, 0, false};
const TNotifRecue kServeurVerrouille{true, GP_Serveur, 0, true};
const TNotifRecue kServeurDeverrouille{true, GP_Serveur, 0, false};

TEST(ModeExclusif, DeuxDemandesLaSecondeRefusee) {
  TBancModeExclusif b;
  EXPECT_EQ(b.Etat->NombreClients(), 5u);
  ASSERT_TRUE(b.Demander(b.Spr()));
  EXPECT_TRUE(b.Etat->EstEnModeExclusif());
  EXPECT_TRUE(b.Etat->ClientEnModeExclusif(b.Spr().Ident()));
  EXPECT_EQ(b.Etat->GetIdentClientDemandeur(), static_cast<int32_t>(b.Spr().Ident()));
  EXPECT_EQ(b.Etat->GetIdentUtilisateurDemandeur(), 101u);
  // The holder hears of its own change first, then everybody of the server's.
  ASSERT_TRUE(b.AttendreNotifs(b.Spr(), 2));
  EXPECT_EQ(b.Spr().Notifs[0], (TNotifRecue{false, GP_Client, b.Spr().Ident(), true}));
  EXPECT_EQ(b.Spr().Notifs[1], kServeurExclusif);
  for (size_t i = 1; i < b.Clients.size(); ++i) {
    ASSERT_TRUE(b.AttendreNotifs(*b.Clients[i], 1)) << i;
    EXPECT_EQ(b.Clients[i]->Notifs[0], kServeurExclusif) << i;
  }
  // Local subscribers: the client's change, then the server's.
  ASSERT_EQ(b.EvenementsMode.size(), 2u);
  EXPECT_EQ(b.EvenementsMode[1].aGenreProcess, GP_Serveur);
  b.OublierNotifs();
  EXPECT_FALSE(b.Demander(b.Modif()));
  EXPECT_TRUE(b.Etat->ClientEnModeExclusif(b.Spr().Ident()));
  EXPECT_FALSE(b.Etat->ClientEnModeExclusif(b.Modif().Ident()));
  EXPECT_TRUE(b.Modif().Notifs.empty());
}

TEST(ModeExclusif, ConsultationRefusee) {
  TBancModeExclusif b;
  EXPECT_FALSE(b.Demander(b.Consult()));
  EXPECT_FALSE(b.Etat->EstEnModeExclusif());
  EXPECT_TRUE(b.EvenementsMode.empty());
}

TEST(ModeExclusif, LiberationAvecModificationsValidees) {
  TBancModeExclusif b;
  ASSERT_TRUE(b.Demander(b.Spr()));
  ASSERT_TRUE(b.AttendreNotifs(b.Archive(), 1));
  b.OublierNotifs();
  // Another client's request is refused meanwhile; the holder's release passes the admission.
  TProprio<TPremierOrdre> autre(Creer<TPremierOrdre>(b.Modif().Vers.get()));
  EXPECT_THROW(autre->Envoyer(false, 0), EExceptionReseauRefus);
  const TDateTime avant = Maintenant();
  ASSERT_TRUE(b.Liberer(b.Spr(), true));
  const TDateTime apres = Maintenant();
  EXPECT_FALSE(b.Etat->EstEnModeExclusif());
  EXPECT_TRUE(b.Etat->EstVerrouille());
  EXPECT_TRUE(b.Etat->GetModificationsValidees());
  EXPECT_FALSE(b.Etat->ClientVerrouille(b.Spr().Ident()));
  for (TClientExclusif* c : {&b.Modif(), &b.Consult(), &b.Http()}) {
    EXPECT_TRUE(b.Etat->ClientVerrouille(c->Ident()));
    const double date = b.Etat->EtatClient(c->Ident())->DateMiseVerrouModeExclusif.Valeur();
    EXPECT_GE(date, avant.Valeur());
    EXPECT_LE(date, apres.Valeur());
  }
  EXPECT_FALSE(b.Etat->ClientVerrouille(b.Archive().Ident()));
  // Every logged client: exclusive mode released, the lock of every eligible client, the server's lock; the
  // holder also hears of its own release first and of its own unlocking last.
  const TNotifRecue eligibles{true, GP_Client, 0, true};
  for (auto& c : b.Clients) {
    const bool detenteur = c.get() == &b.Spr();
    std::vector<TNotifRecue> attendues{kServeurLibre, eligibles, kServeurVerrouille};
    if (detenteur) {
      attendues.insert(attendues.begin(), {false, GP_Client, b.Spr().Ident(), false});
      attendues.push_back({true, GP_Client, b.Spr().Ident(), false});
    }
    ASSERT_TRUE(b.AttendreNotifs(*c, attendues.size())) << c->Ident();
    EXPECT_EQ(c->Notifs, attendues) << c->Ident();
  }
  EXPECT_FALSE(b.Demander(b.Modif()));
  // Once every locked client has reloaded, exclusive mode may be taken again.
  for (TClientExclusif* c : {&b.Modif(), &b.Consult()}) b.Etat->ChangerVerrouModeExclusif(false, GP_Client, c->Ident());
  EXPECT_TRUE(b.Etat->EstVerrouille());
  b.Etat->ChangerVerrouModeExclusif(false, GP_Client, b.Http().Ident());
  EXPECT_FALSE(b.Etat->EstVerrouille());
  EXPECT_TRUE(b.Demander(b.Modif()));
}

TEST(ModeExclusif, LiberationSansModificationsVerrouilleLeDetenteur) {
  TBancModeExclusif b;
  ASSERT_TRUE(b.Demander(b.Modif()));
  ASSERT_TRUE(b.Liberer(b.Modif(), false));
  EXPECT_TRUE(b.Etat->ClientVerrouille(b.Modif().Ident()));
  for (TClientExclusif* c : {&b.Spr(), &b.Consult(), &b.Http(), &b.Archive()})
    EXPECT_FALSE(b.Etat->ClientVerrouille(c->Ident()));
  EXPECT_TRUE(b.Etat->EstVerrouille());
  EXPECT_FALSE(b.Etat->GetModificationsValidees());
  // Stale locks: those set before the date asked.
  EXPECT_TRUE(b.Etat->GetAnciensVerrous(TDateTime(1.0)).empty());
  const TypeTableauInfosAnciensVerrous anciens = b.Etat->GetAnciensVerrous(Maintenant() + 1.0);
  ASSERT_EQ(anciens.size(), 1u);
  EXPECT_EQ(anciens[0].IdentConnexion, static_cast<int32_t>(b.Modif().Ident()));
  EXPECT_EQ(anciens[0].Poste, "poste-essai - 127.0.0.1");
  EXPECT_EQ(std::count(anciens[0].VersionClient.begin(), anciens[0].VersionClient.end(), '.'), 3);
}

TEST(ModeExclusif, DeconnexionDuDetenteur) {
  TBancModeExclusif b;
  ASSERT_TRUE(b.Demander(b.Http()));
  const uint32_t detenteur = b.Http().Ident();
  ASSERT_TRUE(b.AttendreNotifs(b.Spr(), 1));
  b.OublierNotifs();
  TContexteDesactivation contexte;
  b.Http().Banc->Client->Desactiver(contexte);
  ASSERT_TRUE(AttendreQue([&] { return !b.Etat->EstEnModeExclusif(); }, std::chrono::seconds(10)));
  EXPECT_EQ(b.Etat->EtatClient(detenteur), nullptr);
  ASSERT_EQ(b.Traces.size(), 1u);
  EXPECT_EQ(b.Traces[0], Format("[05-01]Le ServeurHttp #%d (poste-essai - 127.0.0.1) a été déconnecté ! "
                                "(reste 4 Client-s-)",
                                {detenteur}));
  for (TClientExclusif* c : {&b.Spr(), &b.Modif(), &b.Consult(), &b.Archive()}) {
    ASSERT_TRUE(b.AttendreNotifs(*c, 1));
    EXPECT_EQ(c->Notifs[0], kServeurLibre);
  }
}

TEST(ModeExclusif, ChangementsDAutorisation) {
  TBancModeExclusif b;
  auto statut = [&](TClientExclusif& c, TypeStatutConnection s) {
    b.B.Banc.Serveur->CoteTcp().ModifierClient(c.Ident(), [&](TypeClientIP& ip) { ip.Statut = s; });
  };
  statut(b.Modif(), NonAutorise);
  ASSERT_TRUE(b.Demander(b.Spr()));
  ASSERT_TRUE(b.AttendreNotifs(b.Modif(), 1));
  b.OublierNotifs();
  // Authorised again while exclusive mode is held: that client alone hears the current state.
  statut(b.Modif(), AutoriseModif);
  ASSERT_TRUE(b.AttendreNotifs(b.Modif(), 1));
  EXPECT_EQ(b.Modif().Notifs[0], kServeurExclusif);
  EXPECT_TRUE(b.Consult().Notifs.empty());
  // The holder losing its authorisation loses exclusive mode.
  statut(b.Spr(), NonAutorise);
  EXPECT_FALSE(b.Etat->EstEnModeExclusif());
  ASSERT_TRUE(b.AttendreNotifs(b.Consult(), 1));
  EXPECT_EQ(b.Consult().Notifs[0], kServeurLibre);
}

TEST(ModeExclusif, DetenteurLocalDuVerrou) {
  TBancModeExclusif b;
  const int detenteur = 0;
  b.Etat->AjouterDetenteurVerrouLocal(&detenteur);
  EXPECT_TRUE(b.Etat->EstVerrouille());
  EXPECT_FALSE(b.Demander(b.Spr()));
  ASSERT_TRUE(b.AttendreNotifs(b.Consult(), 1));
  EXPECT_EQ(b.Consult().Notifs[0], kServeurVerrouille);
  b.Etat->RetirerDetenteurVerrouLocal(&detenteur);
  EXPECT_FALSE(b.Etat->EstVerrouille());
  ASSERT_TRUE(b.AttendreNotifs(b.Consult(), 2));
  EXPECT_EQ(b.Consult().Notifs[1], kServeurDeverrouille);
  EXPECT_TRUE(b.Demander(b.Spr()));
}

// The placement caches of a served base recompute when the server's exclusive mode starts and when it ends: an
// answer whose rows changed without a publication (as when a holder's base is taken in) is not served stale past
// either change.
TEST(ModeExclusif, CachesDePlacementRecalculesAuDebutEtALaFin) {
  TBancModeExclusif b;
  // Bases built from now on have their query objects (the caches read through them).
  InitialiserRequetesPlanning();
  std::unique_ptr<TBaseXiZK> base = TBaseXiZK::Construire("Exclusif", TRef<IGestionUtilisateurConnecte>());
  base->ParametresTemps->AppliquerParametresInitiaux(EncoderDate(2026, 8, 31), 62, 2, 11);
  base->ParametresConfiguration->SetGestionParEleves(true);
  base->ParametresConfiguration->SetLienSelonElevesAutresClasses(true);
  TConstructeurPlanning P{*base};
  uint32_t parties[2][2];
  for (int i = 0; i < 2; ++i) {
    const uint32_t classe = P.Ressource(TypeGenreRessource::Classe, "C" + std::to_string(i));
    const uint32_t partition = P.Partition(classe, "Demi-groupes");
    for (int k = 0; k < 2; ++k) {
      parties[i][k] = P.Ressource(TD, "C" + std::to_string(i) + "-" + std::to_string(k));
      P.Partie(partition, parties[i][k]);
    }
  }
  const uint32_t e1 = P.Eleve("Un"), e2 = P.Eleve("Deux");
  P.Sejour(e1, parties[0][0]);
  P.Sejour(e2, parties[1][0]);
  P.Sejour(e2, parties[1][1]);
  TObjetsBaseServie objets = CreerObjetsBaseServie(nullptr, *base, &b.App);
  const auto lies = [&](uint32_t A, uint32_t B) {
    return objets.CacheLiens->IlExisteUnLienAutoEntreLesRessources(A, B);
  };
  const auto enCommun = [&](uint32_t A, uint32_t B) {
    return !objets.CacheElevesEnCommun->GetDomaineAvecEtudiantsEnCommun(A, ZK_Lundi, B, ZK_Lundi).EstVide();
  };
  EXPECT_FALSE(lies(parties[0][0], parties[1][0]));
  EXPECT_FALSE(enCommun(parties[0][0], parties[1][0]));
  // e1 joins C1-0 unseen: both caches keep their answers until exclusive mode starts.
  P.Sejour(e1, parties[1][0]);
  EXPECT_FALSE(lies(parties[0][0], parties[1][0]));
  EXPECT_FALSE(enCommun(parties[0][0], parties[1][0]));
  ASSERT_TRUE(b.Demander(b.Spr()));
  EXPECT_TRUE(lies(parties[0][0], parties[1][0]));
  EXPECT_TRUE(enCommun(parties[0][0], parties[1][0]));
  // The same at the end of exclusive mode.
  EXPECT_FALSE(lies(parties[0][0], parties[1][1]));
  EXPECT_FALSE(enCommun(parties[0][0], parties[1][1]));
  P.Sejour(e1, parties[1][1]);
  EXPECT_FALSE(lies(parties[0][0], parties[1][1]));
  ASSERT_TRUE(b.Liberer(b.Spr(), false));
  EXPECT_TRUE(lies(parties[0][0], parties[1][1]));
  EXPECT_TRUE(enCommun(parties[0][0], parties[1][1]));
}

TEST(ModeExclusif, RedemarrageTcpOublieLesClients) {
  TBancModeExclusif b;
  ASSERT_TRUE(b.Demander(b.Spr()));
  b.B.Banc.Serveur->GetEvenementChangementActivationTcp()->Invoquer({nullptr, false});
  EXPECT_EQ(b.Etat->NombreClients(), 0u);
  EXPECT_FALSE(b.Etat->ClientEnModeExclusif(b.Spr().Ident()));
  // The global fields stay as they were.
  EXPECT_TRUE(b.Etat->EstEnModeExclusif());
}

// A client cannot switch the server's state with a notification: the order is refused unexecuted and the
// connection closed as a hostile exchange.
TEST(ModeExclusif, NotificationsForgeesRefusees) {
  for (bool verrou : {false, true}) {
    TBancModeExclusif b;
    TProprio<TOrdreReseau> ordre;
    if (verrou) {
      auto v = CreerProprio<TNotifierChangementVerrouModeExclusif>(b.Modif().Vers.get());
      v->FGenreProcess = GP_Serveur;
      v->FVerrouModeExclusif = true;
      ordre = std::move(v);
    } else {
      auto m = CreerProprio<TNotifierChangementModeExclusif>(b.Modif().Vers.get());
      m->FGenreProcess = GP_Serveur;
      m->FModeExclusif = true;
      ordre = std::move(m);
    }
    ordre->Envoyer(true, 0);
    ASSERT_TRUE(b.Modif().Banc->AttendreDeconnexion()) << verrou;
    EXPECT_FALSE(b.Etat->EstEnModeExclusif());
    EXPECT_FALSE(b.Etat->EstVerrouille());
    EXPECT_TRUE(b.EvenementsMode.empty());
    EXPECT_TRUE(b.EvenementsVerrou.empty());
    EXPECT_EQ(std::count(b.B.Banc.RapportsSecurite.begin(), b.B.Banc.RapportsSecurite.end(),
                         std::string(kEvenementEchangeDonnees)),
              1);
  }
}

// The request forms: the class name (32-bit length, upper-case), the synchronous flag, then the fields.
std::vector<uint8_t> Octets(std::initializer_list<std::vector<uint8_t>> morceaux) {
  std::vector<uint8_t> tout;
  for (const auto& m : morceaux) tout.insert(tout.end(), m.begin(), m.end());
  return tout;
}
std::vector<uint8_t> Nom(std::string_view nom) {
  std::vector<uint8_t> octets{static_cast<uint8_t>(nom.size()), 0, 0, 0};
  for (char c : nom) octets.push_back(static_cast<uint8_t>(std::toupper(static_cast<unsigned char>(c))));
  return octets;
}

TEST(OrdresModeExclusif, OctetsDesRequetes) {
  InitialiserOrdresModeExclusif();
  auto demander = CreerProprio<TDemanderModeExclusif>();
  demander->FAction = AE_ChangementConnexion;
  EXPECT_EQ(TCanalOrdres::EcrireRequete(*demander), Octets({Nom("TDemanderModeExclusif"), {1}, {1, 0, 0, 0}}));
  auto liberer = CreerProprio<TLibererModeExclusif>();
  liberer->FModificationsValidees = true;
  EXPECT_EQ(TCanalOrdres::EcrireRequete(*liberer), Octets({Nom("TLibererModeExclusif"), {1}, {1}, {0, 0, 0, 0}}));
  auto mode = CreerProprio<TNotifierChangementModeExclusif>();
  mode->FGenreProcess = GP_Serveur;
  mode->FIdentConnexion = 0x0102;
  mode->FModeExclusif = true;
  mode->FAction = AE_ChangementConnexion;
  mode->FIdentClientDemandeur = 7;
  mode->FIdentUtilisateurDemandeur = 0x01020304;
  EXPECT_EQ(TCanalOrdres::EcrireRequete(*mode), Octets({Nom("TNotifierChangementModeExclusif"),
                                                        {0},
                                                        {2, 0, 0, 0},
                                                        {2, 1, 0, 0},
                                                        {1},
                                                        {0},
                                                        {1, 0, 0, 0},
                                                        {7, 0, 0, 0},
                                                        {4, 3, 2, 1}}));
  auto verrou = CreerProprio<TNotifierChangementVerrouModeExclusif>();
  verrou->FGenreProcess = GP_Client;
  verrou->FIdentConnexion = 9;
  verrou->FVerrouModeExclusif = true;
  EXPECT_EQ(TCanalOrdres::EcrireRequete(*verrou),
            Octets({Nom("TNotifierChangementVerrouModeExclusif"), {0}, {3, 0, 0, 0}, {9, 0, 0, 0}, {1}}));
}

// Out-of-range kinds read from the bytes become the neutral values.
TEST(OrdresModeExclusif, ValeursHorsDomaine) {
  InitialiserOrdresModeExclusif();
  const std::vector<uint8_t> octets = Octets({Nom("TNotifierChangementModeExclusif"),
                                              {0},
                                              {200, 0, 0, 0},
                                              {1, 0, 0, 0},
                                              {1},
                                              {0},
                                              {9, 9, 0, 0},
                                              {0, 0, 0, 0},
                                              {0, 0, 0, 0}});
  TProprio<TOrdreReseau> ordre = LireOrdreRecu(octets);
  auto* m = dynamic_cast<TNotifierChangementModeExclusif*>(ordre.get());
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->FGenreProcess, GP_Inconnu);
  EXPECT_EQ(m->FAction, AE_ChangementManuelMode);
  EXPECT_TRUE(m->FModeExclusif);
}

}  // namespace
}  // namespace korvo::tests
