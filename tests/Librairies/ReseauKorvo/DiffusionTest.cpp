// The broadcast of a commit, with three processes: the server here publishes a school base whose service creates a
// class in its own transaction; client A (a child) calls the service; client B (a child, logged) asked for the
// published base and replays the broadcast on its copy, to the same article with the same identifier; client C here
// is logged but did not ask for the base and receives nothing. The server's file grows by exactly one command
// section.
#include <sys/wait.h>

#include <fstream>

#include "BancOrdres.h"
#include "BaseTransEssai.h"
#include "Librairies/ReseauKorvo/ContexteTls.h"
#include "Librairies/ReseauKorvo/InvocationService.h"
#include "ProcessusEnfant.h"
#include "ResultatsEssai.h"
#include "bases/ChargementBase.h"
#include "bases/moteur/InventaireFichierBase.h"
#include "tables/ProxyServiceInvocableGenerique.h"

namespace korvo::tests {

class IServiceClassesEssai : public virtual IInterface {
  KORVO_INTERFACE(IServiceClassesEssai, "{2B7E40D9-81C3-4F6A-95D2-3C0E8A71B4F6}")
 public:
  // The new class's article number.
  virtual uint32_t CreerClasse(const std::string& nom) = 0;
};
KORVO_INVOCABLE(IServiceClassesEssai, (CreerClasse, nom));

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr const char* kVariableA = "KORVO_DIFFUSION_CLIENT_A";
constexpr const char* kVariableB = "KORVO_DIFFUSION_CLIENT_B";
constexpr int32_t kOptionsNotifiant = kOptionModeExclusifControle | kOptionTousLoguesAvecBasePublieeDemandee;

class TServiceClassesEssai : public TObjetInterfacable, public virtual IServiceClassesEssai {
  KORVO_CLASSE(TServiceClassesEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IServiceClassesEssai)
 public:
  explicit TServiceClassesEssai(TBaseEcoleTrans* base) : TObjetInterfacable(true), FBase(base) {}
  uint32_t CreerClasse(const std::string& nom) override {
    TRef<ITransactionBase> transaction = FBase->BaseXi->CreerTransaction(false);
    const uint32_t numero = FBase->BaseXi->Classes->Creer(TClasseEcole{0, nom});
    transaction->Commit();
    return numero;
  }

 private:
  TBaseEcoleTrans* FBase;
};

// "number:identifier:name," per class.
std::string Classes(TBaseEcoleTrans& base) {
  std::string texte;
  TXiClassesEcole* classes = base.BaseXi->Classes;
  for (uint32_t n : *classes)
    texte +=
        std::to_string(n) + ":" + std::to_string(classes->Contenu(n)->Ident) + ":" + classes->Contenu(n)->Nom + ",";
  return texte;
}

// What the server wrote for its clients: port, fingerprint, the base file and the served list's identifier.
struct TInfosServeur {
  uint16_t Port = 0;
  std::string Empreinte, Fichier, Liste;
  static TInfosServeur Lire(const fs::path& dossier) {
    TInfosServeur i;
    std::ifstream(dossier / "serveur.txt") >> i.Port >> i.Empreinte >> i.Fichier >> i.Liste;
    return i;
  }
};

void Ecrire(const fs::path& fichier, const std::string& texte) {
  std::ofstream(fichier.string() + ".tmp") << texte << '\n';
  fs::rename(fichier.string() + ".tmp", fichier);
}

std::unique_ptr<TClientBanc> ClientLogue(const TInfosServeur& infos) {
  InitialiserOrdresEssai();
  InitialiserInvocationService();
  InitialiserChargementBase();
  auto client = std::make_unique<TClientBanc>(infos.Port, LireEmpreinteSha256(infos.Empreinte), 60s, false);
  client->Client->SetSurEnregistrement(nullptr);
  EXPECT_TRUE(client->AttendrePret());
  EXPECT_EQ(client->Loguer(ML_Modification, "modif", "modif"), LoginOk);
  return client;
}

// Client A: calls the service once and writes what it answered.
void ClientA(const fs::path& dossier) {
  const TInfosServeur infos = TInfosServeur::Lire(dossier);
  auto client = ClientLogue(infos);
  TRef<IInterlocuteur> serveur;
  TGestionnaireInterlocuteurs::ObtenirInterlocuteur(kInterlocuteurConnexion, client->Client.get(), false, serveur, 0);
  TGUID liste;
  ASSERT_TRUE(TGUID::Essayer(infos.Liste, liste));
  TRef<TNetInvocateurService> invocateur(CreerRef<TNetInvocateurService>(serveur.get(), kClientPlanning, liste));
  TListeProxiesServicesInvocables proxies;
  TRef<IProxyServiceInvocable> proxy(CreerRef<TProxyServiceInvocableGenerique<IServiceClassesEssai>>());
  invocateur->Lier(proxy.get());
  proxies.AjouterProxy(proxy.get());
  const uint32_t numero = proxies.GetService<IServiceClassesEssai>()->CreerClasse("Seconde");
  Ecrire(dossier / "a.txt", std::to_string(numero));
}

// Client B: reads the base file into its copy, asks for the published base, and writes the copy's classes once the
// broadcast has been replayed (or after 30 s).
void ClientB(const fs::path& dossier) {
  const TInfosServeur infos = TInfosServeur::Lire(dossier);
  TBaseEcoleTrans copie;
  ASSERT_TRUE(SansErreur(copie.LireFichier(infos.Fichier, GOF_LectureSeule)));
  auto client = ClientLogue(infos);
  client->Client->GetCanalOrdres().SetContexteSerialisation(&copie);
  TRef<IInterlocuteur> serveur;
  TGestionnaireInterlocuteurs::ObtenirInterlocuteur(kInterlocuteurConnexion, client->Client.get(), false, serveur, 0);
  TProprio<TCommandeModificationChargementBase> demande(
      Creer<TCommandeModificationChargementBase>(serveur.get(), 0u, "Essai", uint8_t{GBD_BasePubliee}));
  TRef<IResultat> resultat;
  demande->Envoyer(nullptr, 0, resultat);
  Ecrire(dossier / "b_pret.txt", std::to_string(client->Ident));
  AttendreQue([&] { return !Classes(copie).empty(); }, 30s);
  const std::string classes = Classes(copie);
  Ecrire(dossier / "b.txt", classes.empty() ? "-" : classes);
}

size_t SectionsCommandes(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  const std::vector<uint8_t> octets{std::istreambuf_iterator<char>(f), {}};
  const TInventaireFichierBase inventaire = InventorierFichierBase(octets.data(), octets.size());
  return static_cast<size_t>(std::count_if(inventaire.Sections.begin(), inventaire.Sections.end(),
                                           [](const TInventaireSection& s) { return s.MotCle == "CMD"; }));
}

bool AttendreEnfant(pid_t enfant) {
  int statut = 0;
  for (int i = 0; i < 600; ++i) {
    if (waitpid(enfant, &statut, WNOHANG) == enfant) return WIFEXITED(statut) && WEXITSTATUS(statut) == 0;
    AttendreQue([] { return false; }, 50ms);
  }
  kill(enfant, SIGKILL);
  waitpid(enfant, &statut, 0);
  return false;
}

TEST(Diffusion, TroisProcessusUnCommitAtteintQuiADemandeLaBase) {
  if (const char* dossier = std::getenv(kVariableA)) return ClientA(dossier);
  if (const char* dossier = std::getenv(kVariableB)) return ClientB(dossier);
  TBancOrdres b;
  InitialiserInvocationService();
  InitialiserChargementBase();
  DossierTemporaire dossier;
  const std::string chemin = (dossier / "Serveur.zek").string();
  TBaseEcoleTrans base;
  ASSERT_TRUE(SansErreur(base.Creer(chemin)));
  base.EntrerEtat(ENB_Chargee);
  base.SetEstClientServeur(true);
  base.CreerNotifiantReseau(kOptionsNotifiant);
  // The composition a data server makes: the broadcast interlocutor (kind 1) serving the base's list, and the
  // server interface that records which base each connection asked for.
  TProprio<TGestionnaireInterlocuteurs> interlocuteurs(Creer<TGestionnaireInterlocuteurs>());
  TRef<IInterlocuteur> diffusion(CreerRef<TInterlocuteurDiffusion>(b.Banc.Serveur.get()));
  interlocuteurs->Inscrire(kInterlocuteurDiffusionTCP, diffusion.get());
  TListeProxiesServicesInvocables liste;
  TRef<TServiceClassesEssai> service(CreerRef<TServiceClassesEssai>(&base));
  liste.AjouterProxy(
      Creer<TProxyServiceInvocableGenerique<IServiceClassesEssai>>(service.get(), false, kClientPlanning).release());
  Supports<IInterlocuteurPublication>(diffusion)->InscrireListeProxies(&liste);
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID, interlocuteurs.get());
  TSingletonDictionnaireExtensions::AjouterExtension(IServeur::IID, static_cast<IServeur*>(b.Banc.Serveur.get()));
  Ecrire(dossier / "serveur.txt", std::to_string(b.Banc.Port()) + " " + TexteEmpreinteSha256(b.Banc.Empreinte()) + " " +
                                      chemin + " " + liste.IdentifiantReseau().EnChaine());

  // C, logged here, did not ask for the base.
  auto c = b.NouveauClient("consult", "lecture");
  c->Client->SetSurEnregistrement([&](const TypeEnteteEnregistrement&, std::span<const uint8_t> corps) {
    c->Recus.emplace_back(corps.begin(), corps.end());
  });
  const pid_t enfantB = RelancerTest("Diffusion.TroisProcessusUnCommitAtteintQuiADemandeLaBase",
                                     std::string(kVariableB) + "=" + dossier.Chemin().string());
  ASSERT_GT(enfantB, 0);
  ASSERT_TRUE(AttendreQue([&] { return fs::exists(dossier / "b_pret.txt"); }, 60s));
  uint32_t identB = 0;
  std::ifstream(dossier / "b_pret.txt") >> identB;
  TypeClientIP clientB;
  ASSERT_TRUE(AttendreQue(
      [&] { return b.Banc.Serveur->LireClient(identB, clientB) && clientB.GenreBaseDemandee == GBD_BasePubliee; },
      20s));
  EXPECT_EQ(clientB.StrBaseDemandee, "Essai");
  const size_t sectionsAvant = SectionsCommandes(chemin);
  const uintmax_t tailleAvant = fs::file_size(chemin);

  const pid_t enfantA = RelancerTest("Diffusion.TroisProcessusUnCommitAtteintQuiADemandeLaBase",
                                     std::string(kVariableA) + "=" + dossier.Chemin().string());
  ASSERT_GT(enfantA, 0);
  EXPECT_TRUE(AttendreEnfant(enfantA));
  EXPECT_TRUE(AttendreEnfant(enfantB));
  std::string a, classesB;
  std::ifstream(dossier / "a.txt") >> a;
  std::ifstream(dossier / "b.txt") >> classesB;
  // One class created on the server, numbered as A was told.
  const std::string classes = Classes(base);
  EXPECT_EQ(classes.substr(0, classes.find(':')), a);
  EXPECT_NE(classes.find(":Seconde,"), std::string::npos);
  EXPECT_EQ(std::count(classes.begin(), classes.end(), ','), 1);
  // B replayed the commit on its copy: the same article with the same identifier.
  EXPECT_EQ(classesB, classes);
  // One command section appended, nothing else.
  EXPECT_GT(fs::file_size(chemin), tailleAvant);
  EXPECT_EQ(SectionsCommandes(chemin), sectionsAvant + 1);
  // C received nothing.
  AttendreQue([] { return false; }, 200ms);
  EXPECT_TRUE(c->Recus.empty());
  EXPECT_FALSE(c->Deconnecte);

  TSingletonDictionnaireExtensions::SupprimerExtension(IServeur::IID);
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
  Supports<IInterlocuteurPublication>(diffusion)->InscrireListeProxies(nullptr);
}

}  // namespace
}  // namespace korvo::tests
