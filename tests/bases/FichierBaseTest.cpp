// The base file: round trips, headers, sections, commands and their torn tails, format choice.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <tuple>

#include "BaseEssai.h"
#include "DossierTemporaire.h"
#include "FichiersEssai.h"
#include "ResultatsEssai.h"
#include "bases/moteur/InventaireFichierBase.h"
#include "bases/moteur/NetDatabaseFormatter.h"

namespace korvo::tests {
namespace {

std::string TexteComplet(const TRef<IResultat>& r) {
  if (!r) return {};
  std::string t = r->GetTexte();
  for (const auto& e : r->GetTousLesResultats()) t += "\n" + e->GetTexte();
  return t;
}
template <class F>
std::string TexteException(F&& f) {
  try {
    f();
  } catch (const EResultat& e) {
    return TexteComplet(e.Resultat()) + "\n" + e.Message();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(pas d'exception)";
}

class FichierBase : public ::testing::Test {
 protected:
  std::string Chemin(const char* nom = "Lycee.zek") { return (dossier / nom).string(); }
  DossierTemporaire dossier;
};

TEST_F(FichierBase, EcritRelitEtReecritALIdentique) {
  {
    TBaseCompteurs base;
    base.Un->Valeurs = {1, 2, 3};
    base.Deux->Valeurs = {-7};
    base.SetIdentifiantBase("{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}");
    base.SetFlags(0x55);
    EXPECT_FALSE(base.Creer(Chemin()));
  }
  std::vector<uint8_t> premier = OctetsFichier(Chemin());
  ASSERT_GE(premier.size(), kTailleEnteteNetFichier + kTailleEnteteNetBase);
  EXPECT_EQ(std::vector<uint8_t>(premier.begin(), premier.begin() + 4), (std::vector<uint8_t>{0x48, 0x08, 0x01, 0x03}));
  TBaseCompteurs relue;
  EXPECT_FALSE(relue.LireFichier(Chemin(), GOF_LectureEcriture));
  EXPECT_EQ(relue.Un->Valeurs, (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(relue.Deux->Valeurs, (std::vector<int32_t>{-7}));
  EXPECT_EQ(relue.GetIdentifiantBase(), "{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}");
  EXPECT_EQ(relue.GetFlags(), 0x55);
  EXPECT_EQ(relue.GenreFormatFichier(), 4);
  EXPECT_EQ(relue.GetVersionLue(), TypeVersion::Create({11, 0, 5, 0}, "ZEKORA"));
  EXPECT_FALSE(relue.Ecrire());
  EXPECT_EQ(OctetsFichier(Chemin()), premier);
}

TEST_F(FichierBase, EnTetesAuxPositionsDuFormat) {
  TBaseCompteurs base;
  base.SetIdentifiantBase(std::string(50, 'x'));
  EXPECT_TRUE(SansErreur(base.Creer(Chemin())));
  std::vector<uint8_t> o = OctetsFichier(Chemin());
  TypeEnteteNetFichier fichier = TypeEnteteNetFichier::Decoder(o.data());
  EXPECT_EQ(fichier.VersionBase.NomApplication.Texte(), "ZEKORA");
  EXPECT_EQ(fichier.VersionBase.NoVersion, 11u);
  EXPECT_EQ(fichier.VersionBase.NoRelease, 5u);
  TypeEnteteNetBase entete = TypeEnteteNetBase::Decoder(o.data() + 276, 48);
  EXPECT_EQ(entete.NombreNetDonnees, 2);
  EXPECT_EQ(entete.IdentifiantBase, std::string(38, 'x'));  // cut to 38 characters
  EXPECT_EQ(o[276 + 8], 38);
  EXPECT_EQ(o[276 + 47], 0);
  // "PARAM" as a sized string, then its size (no parameters here).
  const uint8_t param[] = {5, 0, 0, 0, 'P', 'A', 'R', 'A', 'M', 0, 0, 0, 0, 4, 0, 0, 0, 'D', 'A', 'T', 'A'};
  EXPECT_TRUE(std::equal(std::begin(param), std::end(param), o.begin() + 324));
}

// The headers of older sub-versions: 4 bytes (1.0) and 44 bytes (1.1).
TEST_F(FichierBase, AnciennesSousVersionsLues) {
  TBaseCompteurs base;
  base.Un->Valeurs = {9};
  base.SetIdentifiantBase("{ID}");
  base.SetFlags(3);
  EXPECT_TRUE(SansErreur(base.Creer(Chemin())));
  std::vector<uint8_t> actuel = OctetsFichier(Chemin());
  struct Cas {
    uint8_t sousVersion;
    size_t taille;
    const char* identifiant;
  };
  for (Cas cas : {Cas{0, 4, ""}, Cas{1, 44, "{ID}"}}) {
    std::vector<uint8_t> ancien(actuel.begin(), actuel.begin() + 276);
    ancien[3] = cas.sousVersion;
    ancien.insert(ancien.end(), actuel.begin() + 276, actuel.begin() + 280);  // count
    if (cas.taille == 44) {
      ancien.insert(ancien.end(), actuel.begin() + 284, actuel.begin() + 323);  // identifier
      ancien.push_back(0);
    }
    ancien.insert(ancien.end(), actuel.begin() + 324, actuel.end());
    EcrireOctetsFichier(Chemin("Ancien.zek"), ancien);
    TBaseCompteurs relue;
    EXPECT_FALSE(relue.LireFichier(Chemin("Ancien.zek"), GOF_LectureEcriture));
    EXPECT_EQ(relue.Un->Valeurs, std::vector<int32_t>{9});
    EXPECT_EQ(relue.GetIdentifiantBase(), cas.identifiant);
    EXPECT_EQ(relue.GetFlags(), 0);
    EXPECT_TRUE(SansErreur(relue.Ecrire()));  // written back in the current sub-version, with the 48-byte header
    std::vector<uint8_t> reecrit = OctetsFichier(Chemin("Ancien.zek"));
    EXPECT_EQ(reecrit[3], kSousVersionFichierCourante);
    EXPECT_EQ(reecrit.size(), actuel.size());
  }
}

TEST_F(FichierBase, SectionDataManquanteOuEnTrop) {
  TBaseCompteurs base;
  EXPECT_TRUE(SansErreur(base.Creer(Chemin())));
  std::vector<uint8_t> o = OctetsFichier(Chemin());
  for (int32_t annonce : {3, 1}) {
    std::vector<uint8_t> faux = o;
    std::memcpy(faux.data() + 276, &annonce, 4);
    EcrireOctetsFichier(Chemin("Faux.zek"), faux);
    TBaseCompteurs relue;
    EXPECT_NE(TexteException([&] {
                std::ignore = relue.LireFichier(Chemin("Faux.zek"), GOF_LectureSeule);
              }).find("Nombre de tables lues inférieur au nombre de tables écrites"),
              std::string::npos)
        << annonce;
  }
}

TEST_F(FichierBase, DonneeInconnueLueAvecUneErreur) {
  TBaseCompteurs base;
  base.Un->Valeurs = {4};
  EXPECT_TRUE(SansErreur(base.Creer(Chemin())));
  TNetBase autre;
  auto* un = autre.CreerNetDonnee<TNetCompteur>("UN");
  TRef<IResultat> erreurs = autre.LireFichier(Chemin(), GOF_LectureSeule);
  EXPECT_EQ(un->Valeurs, std::vector<int32_t>{4});
  EXPECT_NE(TexteComplet(erreurs).find("La netdonnee DEUX est écrite dans le fichier mais n'est plus connue"),
            std::string::npos);
}

TEST_F(FichierBase, CommandesRejoueesDansLOrdre) {
  {
    TBaseCompteurs base;
    EXPECT_TRUE(SansErreur(base.Creer(Chemin())));
    base.Ajouter(base.Un, 10);
    base.Ajouter(base.Deux, 20);
    base.Ajouter(base.Un, 11);
  }
  TBaseCompteurs relue;
  EXPECT_FALSE(relue.LireFichier(Chemin(), GOF_LectureEcriture));
  EXPECT_EQ(relue.Un->Valeurs, (std::vector<int32_t>{10, 11}));
  EXPECT_EQ(relue.Deux->Valeurs, (std::vector<int32_t>{20}));
  // A full write folds the commands into the data sections.
  const auto avant = std::filesystem::file_size(Chemin());
  EXPECT_TRUE(SansErreur(relue.Ecrire()));
  EXPECT_LT(std::filesystem::file_size(Chemin()), avant);
}

// Each command goes to the base being read, whatever base read commands before it: bases read in turn, bases made
// again (often at a freed one's address), and a base that lacks the command's data block.
TEST_F(FichierBase, CommandesAppliqueesALaBaseLue) {
  {
    TBaseCompteurs base;
    EXPECT_TRUE(SansErreur(base.Creer(Chemin("A.zek"))));
    base.Ajouter(base.Un, 1);
    base.Ajouter(base.Un, 2);
  }
  {
    TBaseCompteurs base;
    EXPECT_TRUE(SansErreur(base.Creer(Chemin("B.zek"))));
    base.Ajouter(base.Deux, 3);
  }
  TBaseCompteurs a, b, a2;
  EXPECT_FALSE(a.LireFichier(Chemin("A.zek"), GOF_LectureSeule));
  EXPECT_FALSE(b.LireFichier(Chemin("B.zek"), GOF_LectureSeule));
  EXPECT_FALSE(a2.LireFichier(Chemin("A.zek"), GOF_LectureSeule));
  for (TBaseCompteurs* lue : {&a, &a2}) {
    EXPECT_EQ(lue->Un->Valeurs, (std::vector<int32_t>{1, 2}));
    EXPECT_TRUE(lue->Deux->Valeurs.empty());
  }
  EXPECT_TRUE(b.Un->Valeurs.empty());
  EXPECT_EQ(b.Deux->Valeurs, std::vector<int32_t>{3});
  // The last base read has UN; this one has not: its command for UN is refused, not applied to the other.
  TNetBase sansUn;
  sansUn.CreerNetDonnee<TNetCompteur>("DEUX");
  EXPECT_NE(TexteException([&] {
              std::ignore = sansUn.LireFichier(Chemin("A.zek"), GOF_LectureSeule);
            }).find("Commande pour une donnée inconnue : UN"),
            std::string::npos);
  for (int i = 0; i < 4; ++i) {
    auto refaite = std::make_unique<TBaseCompteurs>();
    EXPECT_FALSE(refaite->LireFichier(Chemin(i % 2 ? "A.zek" : "B.zek"), GOF_LectureSeule));
    EXPECT_EQ(refaite->Un->Valeurs, (i % 2 ? std::vector<int32_t>{1, 2} : std::vector<int32_t>{})) << i;
    EXPECT_EQ(refaite->Deux->Valeurs, (i % 2 ? std::vector<int32_t>{} : std::vector<int32_t>{3})) << i;
  }
  EXPECT_EQ(a2.Un->Valeurs, (std::vector<int32_t>{1, 2}));
}

// A command cut anywhere by a crash is dropped whole; the next append replaces the torn tail.
TEST_F(FichierBase, CommandeTronqueeIgnoreeEntiere) {
  size_t sansDerniere = 0;
  {
    TBaseCompteurs base;
    EXPECT_TRUE(SansErreur(base.Creer(Chemin())));
    base.Ajouter(base.Un, 1);
    sansDerniere = std::filesystem::file_size(Chemin());
    base.Ajouter(base.Un, 2);
  }
  std::vector<uint8_t> complet = OctetsFichier(Chemin());
  for (size_t coupe = sansDerniere + 1; coupe < complet.size(); ++coupe) {
    EcrireOctetsFichier(Chemin("Coupe.zek"), std::vector<uint8_t>(complet.begin(), complet.begin() + coupe));
    TBaseCompteurs relue;
    EXPECT_FALSE(relue.LireFichier(Chemin("Coupe.zek"), GOF_LectureEcriture)) << coupe;
    EXPECT_EQ(relue.Un->Valeurs, std::vector<int32_t>{1}) << coupe;
    EXPECT_EQ(relue.GetFichier()->TailleValide(), static_cast<int64_t>(sansDerniere));
    relue.Ajouter(relue.Un, 3);
    TBaseCompteurs apres;
    EXPECT_FALSE(apres.LireFichier(Chemin("Coupe.zek"), GOF_LectureSeule));
    EXPECT_EQ(apres.Un->Valeurs, (std::vector<int32_t>{1, 3})) << coupe;
  }
}

// The commands of one append are replayed all or none: until the rest is on the disk the keyword of the first one
// is left as zeros, so every state a crash can leave reads without any of them, and the next append replaces it.
TEST_F(FichierBase, AjoutDeCommandesCoupeIgnoreEntier) {
  size_t avant = 0;
  {
    TBaseCompteurs base;
    EXPECT_TRUE(SansErreur(base.Creer(Chemin())));
    base.Ajouter(base.Un, 1);
    avant = std::filesystem::file_size(Chemin());
    TLectureEcritureCommandesModifications serialiseur(&base);
    TCommandeAjout a(base.Un, 2), b(base.Deux, 3);
    base.EcrireCommandes({serialiseur.SerialiserCommande(&a), serialiseur.SerialiserCommande(&b)});
  }
  const std::vector<uint8_t> complet = OctetsFichier(Chemin());
  {
    TBaseCompteurs relue;
    EXPECT_FALSE(relue.LireFichier(Chemin(), GOF_LectureSeule));
    EXPECT_EQ(relue.Un->Valeurs, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(relue.Deux->Valeurs, std::vector<int32_t>{3});
  }
  for (size_t coupe = avant + kTailleMotCleCommande; coupe <= complet.size(); ++coupe) {
    std::vector<uint8_t> image(complet.begin(), complet.begin() + static_cast<ptrdiff_t>(coupe));
    std::fill_n(image.begin() + static_cast<ptrdiff_t>(avant), kTailleMotCleCommande, 0);
    EcrireOctetsFichier(Chemin("Coupe.zek"), image);
    TBaseCompteurs relue;
    EXPECT_FALSE(relue.LireFichier(Chemin("Coupe.zek"), GOF_LectureEcriture)) << coupe;
    EXPECT_EQ(relue.Un->Valeurs, std::vector<int32_t>{1}) << coupe;
    EXPECT_TRUE(relue.Deux->Valeurs.empty()) << coupe;
    EXPECT_EQ(relue.GetFichier()->TailleValide(), static_cast<int64_t>(avant)) << coupe;
    relue.Ajouter(relue.Deux, 4);
    TBaseCompteurs apres;
    EXPECT_FALSE(apres.LireFichier(Chemin("Coupe.zek"), GOF_LectureSeule));
    EXPECT_EQ(apres.Un->Valeurs, std::vector<int32_t>{1}) << coupe;
    EXPECT_EQ(apres.Deux->Valeurs, std::vector<int32_t>{4}) << coupe;
  }
}

TEST_F(FichierBase, CommandeRefuseeRapporteeSansArreterLaLecture) {
  {
    TBaseCompteurs base;
    EXPECT_TRUE(SansErreur(base.Creer(Chemin())));
    TCommandeAjout refusee(base.Un, -1);
    base.EnregistrerCommande(&refusee, false);
    base.Ajouter(base.Un, 5);
  }
  TBaseCompteurs relue;
  TRef<IResultat> erreurs = relue.LireFichier(Chemin(), GOF_LectureSeule);
  EXPECT_NE(TexteComplet(erreurs).find("valeur refusée"), std::string::npos);
  EXPECT_EQ(relue.Un->Valeurs, std::vector<int32_t>{5});
}

TEST_F(FichierBase, CommandesDUnProgrammeAnterieurNonRejouees) {
  {
    TBaseCompteurs base;
    base.Un->Valeurs = {1};
    EXPECT_TRUE(SansErreur(base.Creer(Chemin())));
    base.Ajouter(base.Un, 2);
  }
  // The file says 11.0.4, the program is 11.0.5: the data is read, the command is not replayed.
  std::vector<uint8_t> o = OctetsFichier(Chemin());
  o[4 + 256 + 8] = 4;
  EcrireOctetsFichier(Chemin(), o);
  TBaseCompteurs relue;
  EXPECT_FALSE(relue.LireFichier(Chemin(), GOF_LectureSeule));
  EXPECT_EQ(relue.Un->Valeurs, std::vector<int32_t>{1});
  EXPECT_TRUE(relue.EstModifiee());
}

TEST_F(FichierBase, BaseUlterieureRefusee) {
  TBaseCompteurs base;
  EXPECT_TRUE(SansErreur(base.Creer(Chemin())));
  base.Fermer();
  std::vector<uint8_t> o = OctetsFichier(Chemin());
  o[4 + 256 + 4] = 1;  // 11.1.5
  EcrireOctetsFichier(Chemin(), o);
  TBaseCompteurs relue;
  EXPECT_NE(TexteException([&] {
              std::ignore = relue.LireFichier(Chemin(), GOF_LectureSeule);
            }).find("Lecture de base ultérieure impossible"),
            std::string::npos);
}

TEST_F(FichierBase, ChoixDuFormat) {
  TListeNetFormatterClassZK liste;
  std::vector<uint8_t> vingt(20, 0);
  EXPECT_EQ(liste.ClassePourOctets(vingt.data(), vingt.size(), "x"), nullptr);
  std::vector<uint8_t> sept(300, 0);
  sept[0] = 0x0E;
  sept[1] = 0x0D;
  EXPECT_EQ(liste.ClassePourOctets(sept.data(), sept.size(), "x"), ClasseNetDataBaseFormatterZK7());
  std::vector<uint8_t> actuel(300, 0);
  actuel[0] = 0x48;
  actuel[1] = 0x08;
  EXPECT_EQ(liste.ClassePourOctets(actuel.data(), actuel.size(), "x"), ClasseSupFormatterZekMonoFichier());
  std::vector<uint8_t> multi(24, 0);
  multi[0] = 3, multi[2] = 1, multi[4] = 1, multi[22] = 5;
  EXPECT_EQ(liste.ClassePourOctets(multi.data(), multi.size(), "x"), ClasseSupFormatterSMPMultiFichier());
  TypeVersion version;
  ASSERT_TRUE(LireVersionMultiFichier(multi.data(), multi.size(), version));
  EXPECT_EQ(version.EnChaine(), "3.1.1.5");
  multi[4] = 0;
  ASSERT_TRUE(LireVersionMultiFichier(multi.data(), multi.size(), version));
  EXPECT_EQ(version.EnChaine(), "3.1.0.0");
  multi[0] = 8;
  EXPECT_FALSE(LireVersionMultiFichier(multi.data(), multi.size(), version));
}

TEST_F(FichierBase, Version7LueAvecNomsTraduits) {
  TBaseCompteurs base;
  base.Un->Valeurs = {1};
  base.Deux->Valeurs = {2};
  EXPECT_TRUE(SansErreur(base.Creer(Chemin())));
  base.Fermer();
  std::vector<uint8_t> o = OctetsFichier(Chemin());
  o[0] = 0x0E, o[1] = 0x0D;
  o[4 + 256] = 7, o[4 + 256 + 4] = 5, o[4 + 256 + 8] = 0;  // version 7.5.0
  EcrireOctetsFichier(Chemin(), o);
  TNetBase ancienne;
  auto* un = ancienne.CreerNetDonnee<TNetCompteur>("UN");
  auto* lettres = ancienne.CreerNetDonnee<TNetCompteur>("SMSENVOYE");
  ancienne.SetListeFormatterClass(std::make_unique<TListeNetFormatterClassZK>());
  // "DEUX" renamed "SMS" in the file: a version-7 base of 7.5.0 fills "SMSENVOYE".
  std::vector<uint8_t> renomme;
  const uint8_t deux[] = {4, 0, 0, 0, 'D', 'E', 'U', 'X'};
  auto it = std::search(o.begin(), o.end(), std::begin(deux), std::end(deux));
  ASSERT_NE(it, o.end());
  renomme.assign(o.begin(), it);
  const uint8_t sms[] = {3, 0, 0, 0, 'S', 'M', 'S'};
  renomme.insert(renomme.end(), std::begin(sms), std::end(sms));
  renomme.insert(renomme.end(), it + 8, o.end());
  EcrireOctetsFichier(Chemin(), renomme);
  EXPECT_FALSE(ancienne.LireFichier(Chemin(), GOF_LectureSeule));
  EXPECT_EQ(un->Valeurs, std::vector<int32_t>{1});
  EXPECT_EQ(lettres->Valeurs, std::vector<int32_t>{2});
  // Read only: writing goes through the current format.
  EXPECT_FALSE(ancienne.Ecrire());
  EXPECT_EQ(OctetsFichier(Chemin())[0], 0x48);
}

TEST_F(FichierBase, MultiFichierRefuseClairement) {
  std::vector<uint8_t> multi(100, 0);
  multi[0] = 5;
  EcrireOctetsFichier(Chemin(), multi);
  TBaseCompteurs base;
  EXPECT_NE(TexteException([&] { std::ignore = base.LireFichier(Chemin(), GOF_LectureSeule); }).find("multi-fichiers"),
            std::string::npos);
}

TEST_F(FichierBase, FichierAbsentOuInvalide) {
  TBaseCompteurs base;
  EXPECT_NE(TexteException([&] {
              std::ignore = base.LireFichier(Chemin("Absent.zek"), GOF_LectureSeule);
            }).find("Le fichier n'existe pas !"),
            std::string::npos);
  EcrireOctetsFichier(Chemin("Vingt.zek"), std::vector<uint8_t>(20, 1));
  EXPECT_NE(TexteException([&] {
              std::ignore = base.LireFichier(Chemin("Vingt.zek"), GOF_LectureSeule);
            }).find("Fichier invalide"),
            std::string::npos);
}

// Every cut of a valid file and every flipped byte of its headers gives a read error, never a crash.
TEST_F(FichierBase, FichierTronqueOuAltereRefuse) {
  {
    TBaseCompteurs base;
    base.Un->Valeurs = {1, 2};
    EXPECT_TRUE(SansErreur(base.Creer(Chemin())));
  }
  std::vector<uint8_t> complet = OctetsFichier(Chemin());
  for (size_t coupe = 0; coupe < complet.size(); ++coupe) {
    TBaseCompteurs relue;
    std::vector<uint8_t> partiel(complet.begin(), complet.begin() + coupe);
    EXPECT_THROW((void)relue.LireBaseDepuisOctets(partiel), EExceptionNet) << coupe;
  }
  for (size_t i = 276; i < complet.size(); ++i) {
    std::vector<uint8_t> altere = complet;
    altere[i] ^= 0xFF;
    TBaseCompteurs relue;
    try {
      std::ignore = relue.LireBaseDepuisOctets(altere);
    } catch (const EExceptionNet&) {
    }
  }
}

TEST_F(FichierBase, CreerNeDetruitPasLaBaseExistanteAvantDeLaRemplacer) {
  {
    TBaseCompteurs base;
    base.Un->Valeurs = {1};
    EXPECT_TRUE(SansErreur(base.Creer(Chemin())));
  }
  // Another process holds it: creating over it is refused and the file stays as it was.
  const std::vector<uint8_t> avant = OctetsFichier(Chemin());
  TBaseCompteurs detentrice;
  EXPECT_TRUE(SansErreur(detentrice.LireFichier(Chemin(), GOF_LectureEcritureExclusive)));
  TBaseCompteurs nouvelle;
  EXPECT_THROW((void)nouvelle.Creer(Chemin()), EExceptionEcritureFichier);
  EXPECT_EQ(OctetsFichier(Chemin()), avant);
  detentrice.Fermer();
  EXPECT_TRUE(SansErreur(nouvelle.Creer(Chemin())));
  TBaseCompteurs relue;
  EXPECT_TRUE(SansErreur(relue.LireFichier(Chemin(), GOF_LectureSeule)));
  EXPECT_TRUE(relue.Un->Valeurs.empty());
  // No temporary file left beside it.
  int fichiers = 0;
  for (auto& e : std::filesystem::directory_iterator(dossier.Chemin())) fichiers += e.is_regular_file();
  EXPECT_EQ(fichiers, 1);
}

// A new base's bytes go to the disk once: its one full write creates the file (no file exists when it starts).
// Over an existing file, the creation replaces it by one full write.
TEST_F(FichierBase, CreationEcritLaBaseUneSeuleFois) {
  for (bool existante : {false, true}) {
    SCOPED_TRACE(existante ? "existing file" : "new file");
    // The listener's counters outlive the base, which still signals while it is destroyed.
    int avant = 0, reussites = 0;
    bool fichierAvantEcriture = false;
    int jeton = 0;
    TBaseCompteurs base;
    base.Un->Valeurs = {4, 5};
    if (existante) {
      TBaseCompteurs autre;
      EXPECT_TRUE(SansErreur(autre.Creer(Chemin())));
    } else {
      std::filesystem::remove(Chemin());
    }
    base.InvocateurEvenementNetBase()->Ajouter(
        TInvocateurEvenementNetBase::TEcouteur(&jeton, [&](TNetBase*, TypeEvenementNetBase e) {
          if (e == evt_AvantEcritureBase) {
            ++avant;
            fichierAvantEcriture = std::filesystem::exists(Chemin());
          }
          reussites += e == evt_ReussiteEcritureBase;
        }));
    EXPECT_TRUE(SansErreur(base.Creer(Chemin())));
    EXPECT_EQ(avant, 1);
    EXPECT_EQ(reussites, 1);
    EXPECT_EQ(fichierAvantEcriture, existante);
    EXPECT_FALSE(base.EstModifiee());
    base.Fermer();
    TBaseCompteurs relue;
    EXPECT_TRUE(SansErreur(relue.LireFichier(Chemin(), GOF_LectureSeule)));
    EXPECT_EQ(relue.Un->Valeurs, (std::vector<int32_t>{4, 5}));
  }
}

TEST_F(FichierBase, CopieRefuseSonPropreNom) {
  TBaseCompteurs base;
  base.Un->Valeurs = {2};
  EXPECT_TRUE(SansErreur(base.Creer(Chemin())));
  EXPECT_NE(TexteComplet(base.EcrireCopie(Chemin())).find("sous le nom de la base d'origine"), std::string::npos);
  EXPECT_FALSE(base.EcrireCopie(Chemin("Copie.zek")));
  TBaseCompteurs copie;
  EXPECT_TRUE(SansErreur(copie.LireFichier(Chemin("Copie.zek"), GOF_LectureSeule)));
  EXPECT_EQ(copie.Un->Valeurs, std::vector<int32_t>{2});
}

TEST(NomsFichiersBase, VersionEtSuffixe) {
  std::string chemin = "/tmp/x/Lycee.zek";
  AjouterVersionNomFichier(TypeVersion::Create({11, 0, 4, 7}, {}), chemin);
  EXPECT_EQ(chemin, "/tmp/x/Lycee_V_11_0_4.zek");
  std::string inchange = "/tmp/x/Lycee.zek";
  AjouterSuffixeNomFichier("  ", inchange);
  EXPECT_EQ(inchange, "/tmp/x/Lycee.zek");
}

TEST(EtatsNetBase, EntreesComptees) {
  TNetBase base;
  base.EntrerEtat(ENB_LectureDepuisFlux);
  base.EntrerEtat(ENB_LectureDepuisFlux);
  base.SortirEtat(ENB_LectureDepuisFlux);
  EXPECT_EQ(base.GetEtat(), 0x800u);
  EXPECT_TRUE(base.ACreationInterdite());
  base.EntrerEtat(ENB_CreationPermise);
  EXPECT_FALSE(base.ACreationInterdite());
  base.SortirEtat(ENB_LectureDepuisFlux);
  base.SortirEtat(ENB_CreationPermise);
  EXPECT_EQ(base.GetEtat(), 0u);
  base.SetIdentifiantBase("{X}");
  base.EntrerEtat(ENB_SauvegardeComparaison);
  EXPECT_EQ(base.GetIdentifiantBase(), "");
}

}  // namespace
}  // namespace korvo::tests

namespace korvo::tests {
namespace {

TEST(InventaireFichierBase, SectionsTaillesEtArticles) {
  DossierTemporaire dossier;
  const std::string chemin = (dossier / "Inv.zek").string();
  {
    TBaseCompteurs base;
    base.Un->Valeurs = {1, 2, 3};
    EXPECT_TRUE(SansErreur(base.Creer(chemin)));
    base.Ajouter(base.Deux, 4);
  }
  std::vector<uint8_t> o = OctetsFichier(chemin);
  o.push_back(3);  // a torn byte
  TInventaireFichierBase inv = InventorierFichierBase(o.data(), o.size());
  EXPECT_EQ(inv.Format, "TSupFormatterZekMonoFichier");
  ASSERT_EQ(inv.Sections.size(), 4u);
  EXPECT_EQ(inv.Sections[0].MotCle, "PARAM");
  EXPECT_EQ(inv.Sections[0].Taille, 0);
  EXPECT_EQ(inv.Sections[1].Nom, "UN");
  EXPECT_EQ(inv.Sections[1].Classe, "TNetCompteur");
  EXPECT_EQ(inv.Sections[1].Taille, 16);
  EXPECT_EQ(inv.Sections[1].NombreArticles, 3);
  EXPECT_EQ(inv.Sections[3].MotCle, "CMD");
  EXPECT_EQ(inv.Sections[3].Classe, "TCOMMANDEAJOUT");
  EXPECT_EQ(inv.PositionFinIncomplete, static_cast<int64_t>(o.size() - 1));
  EXPECT_NE(DecrireInventaire(inv).find("DATA @"), std::string::npos);
  EXPECT_THROW(InventorierFichierBase(o.data(), 300), EExceptionNet);
}

}  // namespace
}  // namespace korvo::tests
