// Skeletons of base files, fingerprints, the minimal stream that brings a client's copy up to date, the full stream,
// and the skeleton manager attached to a stored base.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "BaseEssai.h"
#include "DossierTemporaire.h"
#include "FichiersEssai.h"
#include "GestionSqueletteEssai.h"
#include "ResultatsEssai.h"
#include "bases/moteur/FluxNetBase.h"
#include "bases/moteur/NetDatabaseFormatter.h"

namespace korvo::tests {
namespace {

std::unique_ptr<TSqueletteNetFichier> Squelette(const std::vector<uint8_t>& image) {
  TMemoryStream flux;
  if (!image.empty()) flux.WriteBuffer(image.data(), static_cast<int64_t>(image.size()));
  flux.SetPosition(0);
  TRef<IDecoupeurDonneesBrutes> decoupeur(CreerRef<TDecoupeurDonneesBrutesStandard>());
  return TUtilitairesSqueletteNetFichier::SqueletteDImage(flux, decoupeur.get());
}

std::vector<uint8_t> CopieSansDonnees(const std::vector<uint8_t>& image, TypeGenresElementsSquelette genres,
                                      const std::vector<std::string>& exclus) {
  TMemoryStream flux, cible;
  flux.WriteBuffer(image.data(), static_cast<int64_t>(image.size()));
  flux.SetPosition(0);
  auto formateur = ClasseSupFormatterZekMonoFichier()->Creer(&flux, nullptr);
  auto& mono = dynamic_cast<INetFormatterMonoFichier&>(*formateur);
  TRef<IDecoupeurDonneesBrutes> decoupeur(CreerRef<TDecoupeurDonneesBrutesStandard>());
  auto squelette = mono.ConstruireSquelette(decoupeur.get());
  mono.EcrireDepuisSquelette(*squelette, cible, genres, exclus);
  return cible.Bytes();
}

// Raw bytes written in one piece.
class TNetOctets : public TCustomNetDonnee {
  KORVO_CLASSE(TNetOctets, TCustomNetDonnee)
 public:
  using TCustomNetDonnee::TCustomNetDonnee;
  void Serialiser(IFormatter* f, TypeClasseFormatSerialisation) override {
    f->EcrireLongInt(static_cast<int32_t>(Octets.size()));
    f->EcrireBuffer(Octets.data(), static_cast<int32_t>(Octets.size()));
  }
  void Deserialiser(IFormatter* f, TypeClasseFormatSerialisation) override {
    int32_t n = 0;
    f->LireLongInt(n);
    if (n < 0 || n > f->GetFlux()->Restant()) TCustomFormateur::ErreurLecture();
    Octets.resize(static_cast<size_t>(n));
    f->LireBuffer(Octets.data(), n);
  }
  [[nodiscard]] TRef<IResultat> AppliquerCommande(TCommandeModification*) override { return nullptr; }
  std::vector<uint8_t> Octets;
};

// The counters, then a block of bytes.
class TBaseAvecOctets : public TBaseCompteurs {
 public:
  TBaseAvecOctets() { Gros = CreerNetDonnee<TNetOctets>("GROS"); }
  void Reinitialiser() override {
    TBaseCompteurs::Reinitialiser();
    Gros->Octets.clear();
  }
  TNetOctets* Gros;
};

class Squelettes : public ::testing::Test {
 protected:
  // A base of `valeurs` values in UN, a few in DEUX and `octets` bytes in GROS, written to its file.
  void Creer(size_t valeurs, size_t octets = 0) {
    base.Un->Valeurs.resize(valeurs);
    for (size_t i = 0; i < valeurs; ++i) base.Un->Valeurs[i] = static_cast<int32_t>(i * 2654435761u);
    base.Deux->Valeurs = {1, 2, 3};
    base.Gros->Octets.resize(octets);
    for (size_t i = 0; i < octets; ++i) base.Gros->Octets[i] = static_cast<uint8_t>((i * 2654435761u) >> 13);
    ASSERT_TRUE(SansErreur(base.Creer(chemin)));
  }
  // The answer of the manager to a client holding `copie`.
  std::vector<uint8_t> Reponse(const std::vector<uint8_t>& empreintes, bool& complet, std::string* texte = nullptr,
                               const TypeSelectionDonnees& selection = {}) {
    std::vector<uint8_t> reponse;
    gestion->ConstruireFluxReponse(
        empreintes, selection, reponse,
        [&](const std::string& t) {
          if (texte) *texte = t;
        },
        complet, 0);
    return reponse;
  }
  static std::vector<uint8_t> Empreintes(const std::vector<uint8_t>& copie) {
    return TUtilitairesSqueletteNetFichier::SerialiserEmpreintes(*Squelette(copie));
  }

  DossierTemporaire dossier;
  std::string chemin = (dossier / "base.zek").string();
  TBaseAvecOctets base;
  TRef<TGestionSqueletteEssai> gestion{korvo::CreerRef<TGestionSqueletteEssai>(&base)};
};

TEST_F(Squelettes, DecritLesSectionsDuFichierEtLesCopieOctetPourOctet) {
  Creer(20000);
  base.Ajouter(base.Deux, 4);
  base.Ajouter(base.Deux, 5);
  const std::vector<uint8_t> fichier = OctetsFichier(chemin);
  auto squelette = Squelette(fichier);
  ASSERT_TRUE(squelette);
  std::vector<std::pair<TypeGenreElementSquelette, std::string>> attendus = {
      {GES_EnteteNetFichier, ""}, {GES_EnteteNetBase, ""}, {GES_ParametresBase, "PARAM"}, {GES_NetDonnee, "UN"},
      {GES_NetDonnee, "DEUX"},    {GES_NetDonnee, "GROS"}, {GES_Commandes, "CMD"}};
  ASSERT_EQ(squelette->Elements.size(), attendus.size());
  int64_t attendu = 0;
  for (size_t i = 0; i < attendus.size(); ++i) {
    const TElementSquelette& e = squelette->Elements[i];
    EXPECT_EQ(e.Genre, attendus[i].first) << i;
    EXPECT_EQ(e.Nom, attendus[i].second) << i;
    EXPECT_EQ(e.Debut, attendu) << i;
    EXPECT_EQ(e.Empreintes.size(), static_cast<size_t>((e.Taille + kTailleBlocStandard - 1) / kTailleBlocStandard));
    attendu += e.Taille;
  }
  EXPECT_EQ(squelette->Fin(), static_cast<int64_t>(fichier.size()));
  EXPECT_EQ(squelette->Elements[3].Empreintes.size(), 3u);  // 80,000 bytes of values in 32 KiB blocks
  EXPECT_EQ(CopieSansDonnees(fichier, 0, {}), fichier);

  // A torn append is left out of the skeleton.
  std::vector<uint8_t> dechire = fichier;
  dechire.insert(dechire.end(), {3, 0, 0, 0, 'T', 'R', 'S', 9});
  EXPECT_EQ(Squelette(dechire)->Fin(), static_cast<int64_t>(fichier.size()));
}

TEST_F(Squelettes, UneCopieSansUneDonneeSeRelitAvecLeNombreDeDonneesCorrige) {
  Creer(100);
  const std::vector<uint8_t> copie = CopieSansDonnees(OctetsFichier(chemin), 0, {"DEUX"});
  TBaseAvecOctets relue;
  ASSERT_TRUE(SansErreur(relue.LireBaseDepuisOctets(copie)));
  EXPECT_EQ(relue.Un->Valeurs, base.Un->Valeurs);
  EXPECT_TRUE(relue.Deux->Valeurs.empty());
  // The headers alone.
  const auto entetes = CopieSansDonnees(OctetsFichier(chemin), GenreSquelette(GES_EnteteNetFichier), {});
  EXPECT_EQ(entetes.size(), kTailleEnteteNetFichier);
}

TEST_F(Squelettes, UneCopieAnterieureATroisCommitsEstMiseAJourParUnFluxMinimal) {
  Creer(1000, 20'000'000);
  base.SetGestionSquelette(gestion.get());
  gestion->ReconstruireSquelette();
  const std::vector<uint8_t> copie = OctetsFichier(chemin);
  ASSERT_GT(copie.size(), 20'000'000u);
  for (int32_t v : {7, 8, 9}) base.Ajouter(base.Un, v);
  const std::vector<uint8_t> serveur = OctetsFichier(chemin);

  bool complet = true;
  const std::vector<uint8_t> minimal = Reponse(Empreintes(copie), complet);
  EXPECT_FALSE(complet);
  bool completAttendu = false;
  const std::vector<uint8_t> plein = Reponse({}, completAttendu);
  EXPECT_TRUE(completAttendu);
  EXPECT_LT(minimal.size() * 10, plein.size());

  std::vector<uint8_t> image;
  std::string nom, raison;
  ASSERT_TRUE(
      TUtilitairesSqueletteNetFichier::EcrireDepuisSquelette(minimal.data(), minimal.size(), copie, image, nom, raison))
      << raison;
  EXPECT_TRUE(image == serveur);
  EXPECT_EQ(nom, base.GetNomFichier());

  // The full stream carries the same image.
  std::vector<uint8_t> imagePleine;
  ASSERT_TRUE(TUtilitairesSqueletteNetFichier::LireFluxComplet(plein.data(), plein.size(), nom, imagePleine));
  EXPECT_TRUE(imagePleine == serveur);
}

TEST_F(Squelettes, UneEcritureCompleteEnvoieSeulementLesBlocsChanges) {
  Creer(200'000);
  base.SetGestionSquelette(gestion.get());
  const std::vector<uint8_t> copie = OctetsFichier(chemin);
  base.Un->Valeurs[100'000] = -1;
  ASSERT_TRUE(SansErreur(base.Ecrire()));
  EXPECT_EQ(gestion->Reconstructions, 1);
  bool complet = true;
  const std::vector<uint8_t> minimal = Reponse(Empreintes(copie), complet);
  EXPECT_FALSE(complet);
  EXPECT_LT(minimal.size(), 2u * kTailleBlocStandard + 4096);
  std::vector<uint8_t> image;
  std::string nom, raison;
  ASSERT_TRUE(TUtilitairesSqueletteNetFichier::EcrireDepuisSquelette(minimal.data(), minimal.size(), copie, image, nom,
                                                                     raison));
  EXPECT_TRUE(image == OctetsFichier(chemin));
}

TEST_F(Squelettes, SansEmpreintesUtilisablesLeFluxCompletEstEnvoye) {
  Creer(1000);
  base.SetGestionSquelette(gestion.get());
  gestion->ReconstruireSquelette();
  std::vector<uint8_t> autreTaille = Empreintes(OctetsFichier(chemin));
  autreTaille[0] = 20;  // fingerprints of 20 bytes
  struct Cas {
    const char* nom;
    std::vector<uint8_t> empreintes;
    bool texte;
  };
  const std::vector<Cas> cas = {{"aucune empreinte", {}, false},
                                {"autre taille d'empreinte", autreTaille, true},
                                {"empreintes illisibles", {16, 0, 0, 0, 9}, true}};
  for (const Cas& c : cas) {
    bool complet = false;
    std::string texte;
    const std::vector<uint8_t> reponse = Reponse(c.empreintes, complet, &texte);
    EXPECT_TRUE(complet) << c.nom;
    EXPECT_EQ(texte, c.texte ? "Tailles empreintes client et serveur différentes" : "") << c.nom;
    std::string nom;
    std::vector<uint8_t> image;
    EXPECT_TRUE(TUtilitairesSqueletteNetFichier::LireFluxComplet(reponse.data(), reponse.size(), nom, image));
    EXPECT_TRUE(image == OctetsFichier(chemin)) << c.nom;
  }
}

TEST_F(Squelettes, UnFluxMinimalInvalideEstRefuse) {
  Creer(50'000);
  base.SetGestionSquelette(gestion.get());
  gestion->ReconstruireSquelette();
  const std::vector<uint8_t> copie = OctetsFichier(chemin);
  base.Ajouter(base.Un, 1);
  bool complet = true;
  const std::vector<uint8_t> minimal = Reponse(Empreintes(copie), complet);
  ASSERT_FALSE(complet);

  // The copy the client holds in the end differs from the one it fingerprinted.
  std::vector<uint8_t> autreCopie = copie;
  autreCopie[copie.size() / 2] ^= 1;
  std::vector<uint8_t> tronquee = copie;
  tronquee.resize(copie.size() - 3 * kTailleBlocStandard);
  std::vector<uint8_t> falsifie = minimal;
  falsifie[falsifie.size() - 40] ^= 1;  // a byte of the appended command
  std::vector<uint8_t> coupe(minimal.begin(), minimal.end() - 1);
  struct Cas {
    const char* nom;
    const std::vector<uint8_t>& flux;
    const std::vector<uint8_t>& copie;
    const char* raison;
  };
  const std::vector<Cas> cas = {
      {"bloc modifié dans la copie", minimal, autreCopie, "empreinte SHA-256 différente"},
      {"bloc absent de la copie", minimal, tronquee, "bloc absent de la copie"},
      {"octet falsifié", falsifie, copie, "empreinte SHA-256 différente"},
      {"flux coupé", coupe, copie, "empreinte finale absente"},
  };
  for (const Cas& c : cas) {
    std::vector<uint8_t> image;
    std::string nom, raison;
    EXPECT_FALSE(TUtilitairesSqueletteNetFichier::EcrireDepuisSquelette(c.flux.data(), c.flux.size(), c.copie, image,
                                                                        nom, raison))
        << c.nom;
    EXPECT_NE(raison.find(c.raison), std::string::npos) << c.nom << ": " << raison;
    EXPECT_TRUE(image.empty()) << c.nom;
  }
}

TEST(Empreintes, UneListeIllisibleEstVide) {
  TSqueletteNetFichier squelette;
  TElementSquelette& e = squelette.Elements.emplace_back();
  e.Nom = "UN";
  e.Taille = 40000;
  e.Empreintes.resize(2);
  e.Empreintes[1][0] = 7;
  const std::vector<uint8_t> octets = TUtilitairesSqueletteNetFichier::SerialiserEmpreintes(squelette);
  int32_t taille = 0;
  TListeEmpreintes liste;
  TUtilitairesSqueletteNetFichier::DeserialiserEmpreintes(octets.data(), octets.size(), taille, liste);
  ASSERT_EQ(liste.size(), 1u);
  EXPECT_EQ(taille, 16);
  EXPECT_EQ(liste[0].Nom, "UN");
  EXPECT_EQ(liste[0].Taille, 40000);
  EXPECT_EQ(liste[0].Empreintes, e.Empreintes);

  auto modifie = [&](size_t position, uint8_t valeur) {
    std::vector<uint8_t> o = octets;
    o[position] = valeur;
    return o;
  };
  const std::vector<std::pair<const char*, std::vector<uint8_t>>> cas = {
      {"coupée", std::vector<uint8_t>(octets.begin(), octets.end() - 1)},
      {"octet de trop",
       [&] {
         auto o = octets;
         o.push_back(0);
         return o;
       }()},
      {"genre inconnu", modifie(8, 9)},
      {"nombre d'éléments démesuré", modifie(7, 0x7f)},
      {"taille négative", modifie(22, 0x80)},
      {"vide", {}},
  };
  for (const auto& [nom, o] : cas) {
    TUtilitairesSqueletteNetFichier::DeserialiserEmpreintes(o.data(), o.size(), taille, liste);
    EXPECT_TRUE(liste.empty()) << nom;
  }
}

TEST_F(Squelettes, LaBaseReconstruitSonSqueletteApresUneBaseRecue) {
  Creer(10);
  base.SetGestionSquelette(gestion.get());
  TBaseAvecOctets autre;
  autre.Un->Valeurs = {42};
  TRef<IResultat> erreurs;
  const std::vector<uint8_t> image = autre.EcrireDansOctets(erreurs);
  ASSERT_TRUE(SansErreur(base.LireBaseDepuisOctets(image)));
  EXPECT_EQ(gestion->Reconstructions, 1);
  ASSERT_TRUE(gestion->Squelette());
}

}  // namespace
}  // namespace korvo::tests
