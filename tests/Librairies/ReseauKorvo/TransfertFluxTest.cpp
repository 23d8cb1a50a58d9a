// The transfer of streams over a loopback link: downloads in chunks with their progress and SHA-256, uploads spooled
// to a file and handed to the accepting handler, refusals (unknown transfer, wrong offset, over 2 GiB, no handler,
// a second transfer), a handler that raises, a dropped connection; the users' settings handler releasing the
// client's exclusive-mode lock.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "BancOrdres.h"
#include "BaseEssai.h"
#include "GestionSqueletteEssai.h"
#include "Librairies/ReseauKorvo/TransfertFlux.h"
#include "ManipulationModeExclusifEssai.h"
#include "ResultatsEssai.h"

namespace korvo::tests {
namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> OctetsFlux(size_t taille, uint32_t graine) {
  std::vector<uint8_t> o(taille);
  uint64_t x = graine * 0x9E3779B97F4A7C15ull + 1;
  for (auto& c : o) {
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    c = static_cast<uint8_t>(x);
  }
  return o;
}

// Produces `Contenu` for a description labelled "produit"; consumes descriptions labelled "consomme" (raising when
// asked); counts follow-ups.
class TGestionEssai : public TGestionFlux {
  KORVO_CLASSE(TGestionEssai, TGestionFlux)
 public:
  bool Accepte(TInfosFlux* d, TypeTraitementFlux t) override {
    return (t == TF_Production && d->Libelle == "produit") || (t == TF_Exploitation && d->Libelle == "consomme");
  }
  void Produire(uint32_t, TInfosFlux*, std::vector<uint8_t>& flux, bool& brut) override {
    flux = Contenu;
    brut = Brut;
  }
  void Consommer(uint32_t connexion, TInfosFlux*, TStream& flux) override {
    Spools = Spools + static_cast<int>(std::distance(fs::directory_iterator(Dossier), fs::directory_iterator()));
    if (Lever) throw Exception("consommation refusée");
    Recu.resize(static_cast<size_t>(flux.GetSize()));
    flux.SetPosition(0);
    flux.ReadBuffer(Recu.data(), static_cast<int64_t>(Recu.size()));
    Connexion = connexion;
  }
  void Suivre(uint32_t, TInfosFlux*) override { ++Suivis; }

  fs::path Dossier;
  std::vector<uint8_t> Contenu, Recu;
  bool Brut = false, Lever = false;
  int Suivis = 0, Spools = 0;
  uint32_t Connexion = 0;
};

using TModeExclusifEssai = TManipulationModeExclusifEssai;

// The served base's handler, spoiling the next minimal stream it produces when told (its last byte, in the final
// SHA-256): what a client sees when its copy cannot rebuild the server's image.
class TProductionAltereeEssai : public TGestionProductionFluxNetBase {
  KORVO_CLASSE(TProductionAltereeEssai, TGestionProductionFluxNetBase)
 public:
  using TGestionProductionFluxNetBase::TGestionProductionFluxNetBase;
  void Produire(uint32_t connexion, TInfosFlux* description, std::vector<uint8_t>& flux, bool& brut) override {
    TGestionProductionFluxNetBase::Produire(connexion, description, flux, brut);
    if (Alterer && flux.size() > 1 && flux[0] == 0) {
      flux.back() ^= 1;
      Alterer = false;
    }
    ++Productions;
  }
  bool Alterer = false;
  int Productions = 0;
};

class TransfertFlux : public ::testing::Test {
 protected:
  TransfertFlux() {
    gestion->Dossier = spool;
    gestionnaire->AjouterGestionFlux(gestion.get());
    TSingletonDictionnaireExtensions::AjouterExtension(
        IGestionnaireTransfertFluxServeur::IID, static_cast<IGestionnaireTransfertFluxServeur*>(gestionnaire.get()));
  }
  ~TransfertFlux() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireTransfertFluxServeur::IID);
  }
  TProprio<TInfosFlux> Description(const std::string& libelle) {
    TProprio<TInfosFlux> d(Creer<TInfosFlux>());
    d->Libelle = libelle;
    return d;
  }
  size_t FichiersSpool() const {
    return fs::exists(spool)
               ? static_cast<size_t>(std::distance(fs::directory_iterator(spool), fs::directory_iterator()))
               : 0;
  }
  // Runs a request built by `f` and answers the message of what it raised (empty when nothing).
  template <class F>
  static std::string Refus(F&& f) {
    try {
      f();
    } catch (const Exception& e) {
      return e.Message();
    }
    return "";
  }

  TModeExclusifEssai modeExclusif;
  TBancOrdres b;
  DossierTemporaire dossier;
  fs::path spool = dossier.Chemin() / "donnees" / "flux";
  TRef<TGestionEssai> gestion{CreerRef<TGestionEssai>()};
  TRef<TGestionnaireTransfertFluxServeur> gestionnaire{
      CreerRef<TGestionnaireTransfertFluxServeur>(b.Banc.Serveur.get(), spool)};
};

TEST_F(TransfertFlux, UnTelechargementParMorceauxAvecProgression) {
  gestion->Contenu = OctetsFlux(3'500'000, 1);
  for (bool brut : {true, false}) {
    gestion->Brut = brut;
    std::vector<std::pair<int64_t, int64_t>> progression;
    std::vector<int64_t> vuParLeServeur;
    auto d = Description("produit");
    const std::vector<uint8_t> recu = TelechargerFlux(b.VersServeur.get(), d.get(), [&](int64_t fait, int64_t total) {
      progression.emplace_back(fait, total);
      TypeClientIP client;
      b.Banc.Serveur->CoteTcp().LireClient(b.Client->Ident, client);
      vuParLeServeur.push_back(client.InfosEmissionFichier.TailleEmise);
    });
    EXPECT_TRUE(recu == gestion->Contenu) << brut;
    // Random bytes do not compress: four chunks of at most 1 MiB either way.
    ASSERT_EQ(progression.size(), 4u) << brut;
    EXPECT_EQ(progression.back().first, progression.back().second);
    EXPECT_EQ(progression[0].first, kTailleMorceauFlux);
    EXPECT_EQ(vuParLeServeur[1], 2 * kTailleMorceauFlux);
  }
  EXPECT_EQ(gestion->Suivis, 2);
  EXPECT_EQ(gestionnaire->NombreTransferts(), 0u);
  TypeClientIP client;
  b.Banc.Serveur->CoteTcp().LireClient(b.Client->Ident, client);
  EXPECT_EQ(client.InfosEmissionFichier.TailleTotale, 0);
}

TEST_F(TransfertFlux, UnEnvoiPasseParUnFichierDAttenteJusquAuGestionnaire) {
  const std::vector<uint8_t> contenu = OctetsFlux(10'000'000, 2);
  auto d = Description("consomme");
  int64_t dernier = 0;
  EnvoyerFlux(b.VersServeur.get(), d.get(), contenu, true, [&](int64_t fait, int64_t) { dernier = fait; });
  EXPECT_TRUE(gestion->Recu == contenu);
  EXPECT_EQ(dernier, 10'000'000);
  EXPECT_EQ(gestion->Connexion, b.Client->Ident);
  EXPECT_EQ(gestion->Spools, 1);  // the spool file while the handler consumed it
  EXPECT_EQ(gestion->Suivis, 1);
  EXPECT_EQ(FichiersSpool(), 0u);
  // Compressed: the handler gets the inflated stream.
  const std::vector<uint8_t> texte(3'000'000, 'a');
  EnvoyerFlux(b.VersServeur.get(), d.get(), texte, false);
  EXPECT_TRUE(gestion->Recu == texte);
  EXPECT_EQ(FichiersSpool(), 0u);
}

TEST_F(TransfertFlux, UnGestionnaireQuiLeveTermineLeTransfert) {
  gestion->Lever = true;
  auto d = Description("consomme");
  EXPECT_NE(Refus([&] { EnvoyerFlux(b.VersServeur.get(), d.get(), OctetsFlux(1'500'000, 3), true); }).find("refusée"),
            std::string::npos);
  EXPECT_EQ(gestion->Suivis, 0);
  EXPECT_EQ(FichiersSpool(), 0u);
  EXPECT_EQ(gestionnaire->NombreTransferts(), 0u);
}

TEST_F(TransfertFlux, LesDemandesIncorrectesSontRefusees) {
  auto annonce = [&](int64_t taille, const std::string& libelle = "consomme") {
    auto o = b.Ordre<TCommandeEnvoyerInfosFlux>();
    o->Description = Description(libelle);
    o->Infos.Taille = taille;
    o->Infos.Brut = true;
    TRef<IResultat> r;
    o->Envoyer(nullptr, 0, r);
    return o->Infos.Ident;
  };
  EXPECT_NE(Refus([&] { annonce(kTailleMaxFlux + 1); }).find("au plus 2147483648"), std::string::npos);
  EXPECT_NE(Refus([&] { annonce(10, "inconnu"); }).find("Aucun gestionnaire"), std::string::npos);
  const uint32_t ident = annonce(10);
  EXPECT_EQ(FichiersSpool(), 1u);
  EXPECT_NE(Refus([&] { annonce(10); }).find("déjà en cours"), std::string::npos);
  auto morceau = [&](uint32_t id, int64_t position, size_t taille) {
    auto o = b.Ordre<TCommandeEnvoyerFlux>();
    o->Ident = id;
    o->Position = position;
    o->Octets.assign(taille, 7);
    TRef<IResultat> r;
    o->Envoyer(nullptr, 0, r);
  };
  EXPECT_NE(Refus([&] { morceau(ident + 1, 0, 4); }).find("inconnu"), std::string::npos);
  EXPECT_NE(Refus([&] { morceau(ident, 3, 4); }).find("Position 3"), std::string::npos);
  EXPECT_NE(Refus([&] { morceau(ident, 0, 11); }).find("refusé"), std::string::npos);
  morceau(ident, 0, 4);
  // Ended before its announced size: refused, its spool deleted.
  auto fin = b.Ordre<TCommandeSignalerTransfertFluxTermine>();
  fin->Ident = ident;
  fin->Reception = true;
  EXPECT_NE(Refus([&] {
              TRef<IResultat> r;
              fin->Envoyer(nullptr, 0, r);
            }).find("4/10"),
            std::string::npos);
  EXPECT_EQ(FichiersSpool(), 0u);
  // A download of an unknown transfer.
  auto lecture = b.Ordre<TCommandeDemanderFlux>();
  lecture->Ident = 99;
  EXPECT_NE(Refus([&] {
              TRef<IResultat> r;
              lecture->Envoyer(nullptr, 0, r);
            }).find("inconnu"),
            std::string::npos);
}

TEST_F(TransfertFlux, UneConnexionPerdueAbandonneSesTransferts) {
  auto client = b.NouveauClient("consult", "lecture");
  TRef<IInterlocuteur> versServeur;
  TGestionnaireInterlocuteurs::ObtenirInterlocuteur(kInterlocuteurConnexion, client->Client.get(), false, versServeur,
                                                    0);
  auto o = TProprio<TCommandeEnvoyerInfosFlux>(Creer<TCommandeEnvoyerInfosFlux>(versServeur.get()));
  o->Description = Description("consomme");
  o->Infos.Taille = 1000;
  TRef<IResultat> r;
  o->Envoyer(nullptr, 0, r);
  EXPECT_EQ(FichiersSpool(), 1u);
  EXPECT_EQ(gestionnaire->NombreTransferts(), 1u);
  o.reset();
  versServeur = nullptr;
  client.reset();
  EXPECT_TRUE(AttendreQue([&] { return gestionnaire->NombreTransferts() == 0; }, std::chrono::seconds(10)));
  EXPECT_EQ(FichiersSpool(), 0u);
}

TEST_F(TransfertFlux, LesParametresUtilisateurLiberentLeVerrouDuClient) {
  std::ofstream(dossier.Chemin() / "00_00000001_04.util") << "réglages";
  uint32_t demandeur = 0;
  gestionnaire->AjouterGestionFlux(Creer<TGestionFluxParametresUtilisateur>(
                                       [&](uint32_t connexion, uint8_t produit, bool) {
                                         demandeur = connexion;
                                         return produit == 4 ? (dossier.Chemin() / "00_00000001_04.util").string()
                                                             : std::string();
                                       },
                                       &modeExclusif)
                                       .release());
  TProprio<TInfosFluxParametresUtilisateur> d(Creer<TInfosFluxParametresUtilisateur>());
  d->Produit = 4;
  const std::vector<uint8_t> recu = TelechargerFlux(b.VersServeur.get(), d.get());
  EXPECT_EQ(std::string(recu.begin(), recu.end()), "réglages");
  EXPECT_EQ(demandeur, b.Client->Ident);
  EXPECT_EQ(modeExclusif.Appels, (std::vector<TModeExclusifEssai::TAppel>{{false, GP_Client, b.Client->Ident}}));
}

TEST_F(TransfertFlux, LaBaseServieArriveParUnFluxMinimal) {
  TBaseCompteurs base;
  const std::string chemin = (dossier.Chemin() / "base.zek").string();
  base.Un->Valeurs.assign(100'000, 5);
  ASSERT_TRUE(SansErreur(base.Creer(chemin)));
  TRef<TGestionSqueletteEssai> squelette(korvo::CreerRef<TGestionSqueletteEssai>(&base));
  base.SetGestionSquelette(squelette.get());
  squelette->ReconstruireSquelette();
  auto lire = [&] {
    std::vector<uint8_t> o(fs::file_size(chemin));
    std::ifstream(chemin, std::ios::binary)
        .read(reinterpret_cast<char*>(o.data()), static_cast<std::streamsize>(o.size()));
    return o;
  };
  const std::vector<uint8_t> copie = lire();
  for (int32_t v : {1, 2, 3}) base.Ajouter(base.Un, v);
  TRef<TProductionAltereeEssai> production(
      korvo::CreerRef<TProductionAltereeEssai>([&] { return static_cast<TNetBase*>(&base); }));
  gestionnaire->AjouterGestionFlux(production.get());

  TProprio<TInfosProductionFluxNetBase> d(korvo::Creer<TInfosProductionFluxNetBase>());
  d->Empreintes =
      TUtilitairesSqueletteNetFichier::SerialiserEmpreintes(*TUtilitairesSqueletteNetFichier::SqueletteDImage(
          *std::make_unique<TBytesStream>(copie), korvo::Creer<TDecoupeurDonneesBrutesStandard>().release()));
  const std::vector<uint8_t> recu = TelechargerFlux(b.VersServeur.get(), d.get());
  ASSERT_FALSE(recu.empty());
  EXPECT_EQ(recu[0], 0);  // minimal
  EXPECT_LT(recu.size(), copie.size() / 10);
  std::vector<uint8_t> image;
  std::string nom, raison;
  ASSERT_TRUE(TUtilitairesSqueletteNetFichier::EcrireDepuisSquelette(recu.data() + 1, recu.size() - 1, copie, image,
                                                                     nom, raison))
      << raison;
  EXPECT_TRUE(image == lire());
  // Without fingerprints: the full stream.
  d->Empreintes.clear();
  EXPECT_EQ(TelechargerFlux(b.VersServeur.get(), d.get())[0], 1);

  // The client's helper: from its copy, from a copy with a changed block (sent literally), from nothing (the full
  // stream): one download each; a minimal stream the copy cannot rebuild: the full stream asked again.
  const std::vector<uint8_t> alteree = [&] {
    std::vector<uint8_t> a = copie;
    a[a.size() / 2] ^= 1;
    return a;
  }();
  struct TCas {
    const std::vector<uint8_t>* Copie;
    bool Alterer;
    int Telechargements;
  };
  const std::vector<uint8_t> aucune;
  for (const TCas& c :
       {TCas{&copie, false, 1}, TCas{&alteree, false, 1}, TCas{&aucune, false, 1}, TCas{&copie, true, 2}}) {
    production->Alterer = c.Alterer;
    const int avant = production->Productions;
    std::string nomRecu;
    int telechargements = 0;
    EXPECT_TRUE(TelechargerBase(b.VersServeur.get(), *c.Copie, {}, nomRecu,
                                [&](int64_t fait, int64_t total) { telechargements += fait == total; }) == lire())
        << c.Copie->size() << ' ' << c.Alterer;
    EXPECT_EQ(nomRecu, base.GetNomFichier());
    EXPECT_EQ(telechargements, c.Telechargements);
    EXPECT_EQ(production->Productions - avant, c.Telechargements);
  }
  EXPECT_EQ(gestionnaire->NombreTransferts(), 0u);
}

}  // namespace
}  // namespace korvo::tests
