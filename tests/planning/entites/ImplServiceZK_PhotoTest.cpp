// The student-photo service over a served base in a temporary folder: its two contracts, a photo's creation,
// replacement and deletion with its file, the bundle of a class byte for byte (no student, no photo, a file that
// cannot be read, one too big for the protocol), the filter of the students with a photo, and the rights.
#include "planning/entites/ImplServiceZK_Photo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "DeclarationsEssai.h"
#include "EntitesEssai.h"
#include "Librairies/ReseauKorvo/Trames.h"
#include "planning/schema/ConfigurationFichierExterne.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/services/DroitsProfilUtilisateur.h"

namespace korvo::tests {
namespace {

namespace fs = std::filesystem;

using TOctets = std::vector<uint8_t>;

TOctets Octets(std::string_view ATexte) { return {ATexte.begin(), ATexte.end()}; }
// The bytes of a little-endian 32-bit integer, appended.
void Ajouter32(TOctets& AOctets, uint32_t AValeur) {
  for (int i = 0; i < 4; ++i) AOctets.push_back(static_cast<uint8_t>(AValeur >> (8 * i)));
}

class ServicePhoto : public EntitesServies {
 protected:
  ServicePhoto() {
    Xi->XiFichierExterne->SetInstanciateurConfiguration(
        Creer<TInstanciateurConfigurationFichierExterneZK>(Xi.get()).release());
    Xi->XiFichierExterne->SetNomBase((dossier / "Lycee.zek").string());
    AppelEnTransaction(*Xi, [&] {
      Classe = P->Ressource(korvo::Classe, "2nde A");
      for (const char* nom : {"Sand", "Hugo", "Zola"}) {
        Eleves.push_back(P->Eleve(nom));
        P->Sejour(Eleves.back(), Classe);
      }
      Vide = P->Ressource(korvo::Classe, "2nde B");
    });
    TypeEnsembleDroits droits = TousLesDroits();
    droits.Retirer(20);  // the students' changes
    SansEleves = Utilisateur(Groupe(GA_Modif, DroitsEnTableauOctets(droits)));
  }
  void Photo(uint32_t AEleve, std::string_view AContenu) {
    AppelEnTransaction(*Xi, [&] { Service->CreerEtAffecterPhotoEleve(AEleve, Octets(AContenu)); });
  }
  uint32_t PhotoDe(uint32_t AEleve) { return Xi->XiEleve->Contenu(AEleve)->NumeroPhoto; }
  uint32_t Ident(uint32_t AEleve) { return Xi->XiEleve->Contenu(AEleve)->Ident; }
  fs::path Chemin(uint32_t AFichier) {
    const TypeFichierExterne& f = *Xi->XiFichierExterne->Contenu(AFichier);
    return fs::path(Xi->XiFichierExterne->GetRepertoireRacine(f.Genre)) / f.CheminRelatif;
  }
  TOctets Lue(uint32_t AEleve) {
    TOctets lu = Octets("avant");
    AppelEnTransaction(*Xi, [&] { Serveur->LirePhoto(AEleve, lu); });
    return lu;
  }
  TOctets Bundle(uint32_t AClasse) {
    TOctets lu = Octets("avant");
    AppelEnTransaction(*Xi, [&] { Serveur->LireToutesPhotosEleveDeClasse(AClasse, lu); });
    return lu;
  }

  TRef<IServicePhoto> Service{korvo::ServicePhoto(*Liste)};
  TRef<IServicePhotoServeur> Serveur{korvo::ServicePhotoServeur(*Liste)};
  uint32_t Classe = 0, Vide = 0;
  std::vector<uint32_t> Eleves;
  uint32_t SansEleves = 0;  // may modify the base, not its students
};

TEST_F(ServicePhoto, ContratsEtAccesseurs) {
  TXiEleve* eleve = Xi->XiEleve;
  VerifierContrat<IServicePhoto>(
      "{000E7230-D1D8-4135-A2E9-CD4B254143DB}",
      {"CreerEtAffecterPhotoEleve", "MettreAJourPhotoEleve", "SupprimerPhotoEleve", "SupprimerPhotosTableauEleves"},
      {{"CreerEtAffecterPhotoEleve", "ANumeroEleve", eleve},
       {"MettreAJourPhotoEleve", "ANumeroEleve", eleve},
       {"SupprimerPhotoEleve", "ANumeroEleve", eleve},
       {"SupprimerPhotosTableauEleves", "ATableauEleve.Elements", eleve}});
  const char* lectures[] = {"LirePhoto", "LireToutesPhotosEleveDeGroupe", "LireToutesPhotosEleveDeClasse",
                            "FiltrerTableauRessourceAvecPhoto"};
  VerifierContrat<IServicePhotoServeur>("{9F4CB6A0-A20A-423C-A8B3-844AEFA83390}",
                                        {lectures[0], lectures[1], lectures[2], lectures[3]},
                                        {{"LirePhoto", "ANumeroEleve", eleve},
                                         {"FiltrerTableauRessourceAvecPhoto", "ANumerosEleves.Elements", eleve},
                                         {"LireToutesPhotosEleveDeGroupe", "ANumeroGroupe", Xi->XiRessource},
                                         {"LireToutesPhotosEleveDeClasse", "ANumeroClasse", Xi->XiRessource}});
  for (const char* m : lectures)
    EXPECT_EQ(InfoServiceInvocable<IServicePhotoServeur>()->GetInfoMethodeDeNom(m)->FAutorisationsSpeciales, 12) << m;
  for (const char* m : {"CreerEtAffecterPhotoEleve", "SupprimerPhotoEleve"})
    EXPECT_EQ(InfoServiceInvocable<IServicePhoto>()->GetInfoMethodeDeNom(m)->FAutorisationsSpeciales, 0) << m;
  ASSERT_NE(dynamic_cast<TServicePhoto*>(Service.get()), nullptr);
  EXPECT_EQ(dynamic_cast<TServicePhoto*>(Serveur.get()), dynamic_cast<TServicePhoto*>(Service.get()));
  EXPECT_EQ(korvo::ServicePhoto(*Xi).get(), Service.get());
  EXPECT_EQ(korvo::ServicePhotoServeur(*Xi).get(), Serveur.get());
}

// A photo is a file of genre 10 named after the student's identifier, which the student names; replaced, read back,
// then deleted with its file. A second photo for the same student is refused and changes nothing.
TEST_F(ServicePhoto, CreationRemplacementSuppression) {
  const uint32_t sand = Eleves[0];
  EXPECT_EQ(dynamic_cast<TServicePhoto*>(Service.get())->NomFichierPhoto(sand),
            "Etudiants\\" + std::to_string(Ident(sand)) + ".jpg");
  EXPECT_EQ(dynamic_cast<TServicePhoto*>(Service.get())->NomFichierPhoto(0), "");
  const TOctets jpeg = {0xFF, 0xD8, 0xFF, 0x00, 0x10, 0xFF, 0xD9};
  AppelEnTransaction(*Xi, [&] { Service->CreerEtAffecterPhotoEleve(sand, jpeg); });
  const uint32_t photo = PhotoDe(sand);
  ASSERT_NE(photo, 0u);
  const TypeFichierExterne& fichier = *Xi->XiFichierExterne->Contenu(photo);
  EXPECT_EQ(fichier.Genre, GFE_Photo);
  EXPECT_EQ(fichier.CheminRelatif, "Etudiants/" + std::to_string(Ident(sand)) + ".jpg");
  EXPECT_TRUE(fs::is_regular_file(Chemin(photo)));
  EXPECT_EQ(Lue(sand), jpeg);

  const auto fichiers = Articles(Xi->XiFichierExterne);
  EXPECT_NE(Refus([&] { Service->CreerEtAffecterPhotoEleve(sand, Octets("autre")); }), "");
  EXPECT_EQ(Articles(Xi->XiFichierExterne), fichiers);
  EXPECT_EQ(PhotoDe(sand), photo);

  AppelEnTransaction(*Xi, [&] { Service->MettreAJourPhotoEleve(sand, Octets("nouvelle")); });
  EXPECT_EQ(Lue(sand), Octets("nouvelle"));
  EXPECT_EQ(Xi->XiFichierExterne->Contenu(photo)->Taille, 8);
  // Without a photo, neither a replacement nor a deletion does anything.
  const uint32_t hugo = Eleves[1];
  const auto avant = std::make_pair(Articles(Xi->XiEleve), Articles(Xi->XiFichierExterne));
  EXPECT_EQ(Refus([&] { Service->MettreAJourPhotoEleve(hugo, Octets("x")); }), "");
  EXPECT_EQ(Refus([&] { Service->SupprimerPhotoEleve(hugo); }), "");
  EXPECT_EQ(std::make_pair(Articles(Xi->XiEleve), Articles(Xi->XiFichierExterne)), avant);
  EXPECT_EQ(Lue(hugo), TOctets{});

  const fs::path chemin = Chemin(photo);
  AppelEnTransaction(*Xi, [&] { Service->SupprimerPhotoEleve(sand); });
  EXPECT_EQ(PhotoDe(sand), 0u);
  EXPECT_FALSE(Xi->XiFichierExterne->ArticleExiste(photo));
  EXPECT_FALSE(fs::exists(chemin));
}

// A photo whose file is already gone from the disk is still cleared; a failed call leaves the photo.
TEST_F(ServicePhoto, SuppressionSansFichierEtEchec) {
  const uint32_t sand = Eleves[0], hugo = Eleves[1];
  Photo(sand, "sand");
  Photo(hugo, "hugo");
  const uint32_t photoHugo = PhotoDe(hugo);
  EXPECT_EQ(Refus([&] {
              Service->SupprimerPhotoEleve(hugo);
              throw Exception("échec");
            }),
            "Exception: échec");
  EXPECT_EQ(PhotoDe(hugo), photoHugo);
  EXPECT_EQ(Lue(hugo), Octets("hugo"));
  const uint32_t photoSand = PhotoDe(sand);
  fs::remove(Chemin(photoSand));
  EXPECT_EQ(Refus([&] { Service->SupprimerPhotoEleve(sand); }), "");
  EXPECT_EQ(PhotoDe(sand), 0u);
  EXPECT_FALSE(Xi->XiFichierExterne->ArticleExiste(photoSand));
}

// A change made in simulation answers normally and leaves neither a row nor a file behind.
TEST_F(ServicePhoto, SimulationNeLaissePasDeFichier) {
  Connecter(Modification);
  Distant<IServicePhoto>("SIMULATION")->CreerEtAffecterPhotoEleve(Eleves[0], Octets("AB"));
  EXPECT_EQ(PhotoDe(Eleves[0]), 0u);
  EXPECT_TRUE(Articles(Xi->XiFichierExterne).empty());
  const fs::path racine = Xi->XiFichierExterne->GetRepertoireRacine(GFE_Photo);
  EXPECT_FALSE(fs::exists(racine / "Etudiants" / (std::to_string(Ident(Eleves[0])) + ".jpg")));
}

// Three students, two with a photo: the count, then each photo's student identifier, length and bytes, in the
// students' order; the same from the network and for a group.
TEST_F(ServicePhoto, BundleDUneClasse) {
  const uint32_t sand = Eleves[0], zola = Eleves[2];
  Photo(sand, "AB");
  Photo(zola, std::string_view("XY\0Z", 4));
  TOctets attendu;
  Ajouter32(attendu, 2);
  Ajouter32(attendu, Ident(sand));
  Ajouter32(attendu, 2);
  attendu.insert(attendu.end(), {'A', 'B'});
  Ajouter32(attendu, Ident(zola));
  Ajouter32(attendu, 4);
  attendu.insert(attendu.end(), {'X', 'Y', 0, 'Z'});
  EXPECT_EQ(Bundle(Classe), attendu);
  TOctets lu;
  AppelEnTransaction(*Xi, [&] { Serveur->LireToutesPhotosEleveDeGroupe(Classe, lu); });
  EXPECT_EQ(lu, attendu);
  Connecter(Consultation);
  AppelEnTransaction(*Xi, [&] { Distant<IServicePhotoServeur>()->LireToutesPhotosEleveDeClasse(Classe, lu); });
  EXPECT_EQ(lu, attendu);
}

// No student: an empty stream; no photo: the count 0 only; a file that cannot be read: left out, without error.
TEST_F(ServicePhoto, BundleSansEleveSansPhotoEtFichierIllisible) {
  EXPECT_EQ(Bundle(Vide), TOctets{});
  EXPECT_EQ(Bundle(Classe), (TOctets{0, 0, 0, 0}));
  const uint32_t sand = Eleves[0], hugo = Eleves[1];
  Photo(sand, "AB");
  Photo(hugo, "CD");
  fs::remove(Chemin(PhotoDe(sand)));
  TOctets attendu;
  Ajouter32(attendu, 1);
  Ajouter32(attendu, Ident(hugo));
  Ajouter32(attendu, 2);
  attendu.insert(attendu.end(), {'C', 'D'});
  EXPECT_EQ(Bundle(Classe), attendu);
  EXPECT_EQ(Lue(sand), TOctets{});
}

// A bundle that would pass the protocol's largest frame is refused before anything is read.
TEST_F(ServicePhoto, BundleTropGrand) {
  Photo(Eleves[0], "AB");
  Photo(Eleves[1], "CD");
  AppelEnTransaction(*Xi, [&] {
    TypeFichierExterne f = *Xi->XiFichierExterne->Contenu(PhotoDe(Eleves[1]));
    f.Taille = kTailleMaxTrame - 4 - 8 - 8;  // with the two heads and Sand's 2 bytes: 2 bytes too many
    Xi->XiFichierExterne->ModifierArticle(PhotoDe(Eleves[1]), f);
  });
  EXPECT_EQ(Refus([&] {
              TOctets lu;
              Serveur->LireToutesPhotosEleveDeClasse(Classe, lu);
            }),
            "TResultatBaseContexteIncorrect");
}

TEST_F(ServicePhoto, FiltreDesElevesAvecPhoto) {
  Photo(Eleves[1], "CD");
  const struct {
    const char* Cas;
    std::vector<uint32_t> Eleves;
    TOctets Attendu;
  } cas[] = {
      {"vide", {}, {}},
      {"classe", {Eleves[0], Eleves[1], Eleves[2]}, {0, 1, 0}},
      {"inexistant et répété", {0, Eleves[1], 999, Eleves[1]}, {0, 1, 0, 1}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    TOctets r = {7};
    AppelEnTransaction(*Xi, [&] { Serveur->FiltrerTableauRessourceAvecPhoto(c.Eleves, r); });
    EXPECT_EQ(r, c.Attendu);
  }
}

// The batch records each student under the student table; a student given twice is done once.
TEST_F(ServicePhoto, SuppressionEnTableau) {
  Photo(Eleves[0], "AB");
  Photo(Eleves[2], "EF");
  TRef<IResultat> r;
  AppelEnTransaction(*Xi, [&] {
    r = Service->SupprimerPhotosTableauEleves({Eleves[0], Eleves[1], Eleves[0], Eleves[2]},
                                              OOT_ContinuerSiErreurRetourSucces);
  });
  const TBilanTableau bilan(r);
  ASSERT_TRUE(bilan.Present);
  EXPECT_EQ(bilan.Succes, 4);
  EXPECT_TRUE(bilan.Echecs.empty());
  for (uint32_t e : Eleves) EXPECT_EQ(PhotoDe(e), 0u);
}

// From the network, changes need the right to modify students (a batch lists every student refused); the reads are
// open to a consultation user.
TEST_F(ServicePhoto, Droits) {
  Photo(Eleves[0], "AB");
  const auto avant = std::make_pair(Articles(Xi->XiEleve), Articles(Xi->XiFichierExterne));
  Connecter(SansEleves);
  TRef<IServicePhoto> d = Distant<IServicePhoto>();
  const struct {
    const char* Cas;
    std::function<void()> Appel;
  } cas[] = {
      {"création", [&] { d->CreerEtAffecterPhotoEleve(Eleves[1], Octets("CD")); }},
      {"remplacement", [&] { d->MettreAJourPhotoEleve(Eleves[0], Octets("CD")); }},
      {"suppression", [&] { d->SupprimerPhotoEleve(Eleves[0]); }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    EXPECT_EQ(TexteRefus(*Xi, c.Appel), "Droits insuffisants");
  }
  VerifierTousRefuses(d->SupprimerPhotosTableauEleves({Eleves[0], Eleves[1]}, OOT_ContinuerSiErreur),
                      {Eleves[0], Eleves[1]});
  EXPECT_EQ(std::make_pair(Articles(Xi->XiEleve), Articles(Xi->XiFichierExterne)), avant);
  Connecter(Consultation);
  TOctets lu;
  AppelEnTransaction(*Xi, [&] { Distant<IServicePhotoServeur>()->LirePhoto(Eleves[0], lu); });
  EXPECT_EQ(lu, Octets("AB"));
  Connecter(Modification);
  d = Distant<IServicePhoto>();
  AppelEnTransaction(*Xi, [&] { d->CreerEtAffecterPhotoEleve(Eleves[1], Octets("CD")); });
  EXPECT_EQ(Lue(Eleves[1]), Octets("CD"));
  AppelEnTransaction(*Xi, [&] { d->SupprimerPhotoEleve(Eleves[0]); });
  EXPECT_EQ(PhotoDe(Eleves[0]), 0u);
}

}  // namespace
}  // namespace korvo::tests
