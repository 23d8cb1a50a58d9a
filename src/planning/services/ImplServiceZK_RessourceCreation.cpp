// The resource service: creation with everything a new resource needs, the relation between two resources,
// duplication under a free copy name and the numbered series of TDs and options.
#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "Librairies/ReseauKorvo/CustomCodage.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/RequetesClasses.h"
#include "planning/requetes/RequetesRessources.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Configuration.h"
#include "planning/schema/ParametresZK_IndispoParDefaut.h"
#include "planning/schema/TableZK_Calendrier.h"
#include "planning/schema/TableZK_Partition.h"
#include "planning/schema/TableZK_RelationFamille.h"
#include "planning/schema/TableZK_RelationRessourceMatiere.h"
#include "planning/schema/TableZK_RelationRessourcePartition.h"
#include "planning/schema/TableZK_RelationRessources.h"
#include "planning/services/DroitsProfilUtilisateur.h"
#include "planning/services/ImplServiceZK_RessourceInterne.h"
#include "planning/services/PremiersCaracteres.h"
#include "planning/services/ResultatBaseZK.h"
#include "planning/services/ResultatDebug.h"
#include "planning/services/ServiceZK_Famille.h"
#include "planning/services/ServicesVoisinsRessource.h"
#include "planning/stockage/I_ServicesStockageZK.h"
#include "planning/stockage/NomCopie.h"
#include "planning/stockage/ServicesStockageZK.h"

namespace korvo {

namespace {

int32_t NombreCaracteres(const std::string& ATexte) { return static_cast<int32_t>(VersUtf16(ATexte).size()); }

// N in decimal, with a leading 0 up to 9.
std::string NumeroDeSerie(uint32_t AN) { return (AN <= 9 ? "0" : "") + std::to_string(AN); }

TRequetesZK& Requetes(TBaseXiZK& ABase) {
  TRequetesZK* requetes = RequetesZK(ABase);
  if (!requetes) throw Exception("Requêtes de la base absentes");
  return *requetes;
}

}  // namespace

bool TServiceRessource::DroitCreationGenreRessource(TypeGenreRessource AGenre) {
  return DroitDuGenreRessource(AGenre, DroitCreerProfesseurs, DroitCreerClasses, DroitCreerTD, DroitCreerSalles);
}

std::string TServiceRessource::LoginLibre(const std::string& ANom, TypeGenreConnexion AGenreConnexion) {
  std::string base;
  for (char c : ANom)
    if (!std::isspace(static_cast<unsigned char>(c))) base += c;
  TXiAuthentifiant& xi = *BaseZK()->XiAuthentifiant;
  std::string login = base;
  for (uint32_t suffixe = 2; xi.ChercherParLogin(TypeLoginChiffre::De(login), GAut_Net, AGenreConnexion) != 0;
       ++suffixe)
    login = base + std::to_string(suffixe);
  return login;
}

void TServiceRessource::AppliquerPlacesParDefaut(uint32_t ARessource, TypeGenreRessource AGenre) {
  const TParametresIndispoParDefaut& places = *BaseZK()->ParametresIndispoParDefaut;
  const TypeGenreRessourceEx genre = TXiRessource::GenreVersGenreEx(AGenre);
  const auto appliquer = [&](const std::vector<int32_t>& APlaces, TypeGenreDisponibilite AGenreDispo) {
    for (int32_t p : APlaces) {
      try {
        IgnorerResultat(AjouterDisponibiliteRessource(ARessource, p, p, AGenreDispo, DomaineAnneeComplete),
                        "place par défaut : un refus est levé, la réponse est vide");
      } catch (...) {
        JournaliserExceptionCourante("Base", "Places par défaut d'une nouvelle ressource",
                                     TGraviteEchec::Avertissement);
      }
    }
  };
  appliquer(places.GetIndispoParDefaut(genre), GRDisponibilite);
  appliquer(places.GetVoeuParDefaut(genre), GRVoeu);
}

uint32_t TServiceRessource::AjouterLienRessources(uint32_t ARessource1, uint32_t ARessource2) {
  TBaseXiZK& b = *BaseZK();
  uint32_t cree = 0;
  EnTransaction([&] {
    TypeRessource r1, r2;
    b.XiRessource->LireArticleExistant(ARessource1, r1);
    if (ARessource1 == ARessource2) {
      r2 = r1;
    } else {
      b.XiRessource->LireArticleExistant(ARessource2, r2);
      if ((r1.Genre == Professeur && EstGenreDeClasse(r2.Genre)) ||
          (r2.Genre == Professeur && EstGenreDeClasse(r1.Genre)) ||
          (EstGenrePartie(r1.Genre) && EstGenrePartie(r2.Genre)))
        DeclencherContexteIncorrect();
      if (EstGenrePartie(r1.Genre)) return;
    }
    TypeRelationRessources rel;
    b.XiRelationRessources->InitialiserArticle(rel);
    rel.EstExtrait = ARessource1 == ARessource2 && !EstGenrePartie(r1.Genre);
    rel.EstVisualisable = true;
    rel.GenreRessource1 = r1.Genre;
    rel.NumeroRessource1 = ARessource1;
    rel.CodeRessource1 = r1.Code;
    rel.NomRessource1 = r1.Nom;
    rel.GenreRessource2 = r2.Genre;
    rel.NumeroRessource2 = ARessource2;
    rel.CodeRessource2 = r2.Code;
    rel.NomRessource2 = r2.Nom;
    cree = b.XiRelationRessources->CreerArticle(rel);
  });
  return cree;
}

void TServiceRessource::CreerRessource(TypeGenreRessource AGenre, const std::string& ACode, const std::string& ANom,
                                       const std::string& APrenom, TColor ACouleur, uint32_t ANumeroPartition,
                                       bool ACreerRelationsTDs, uint32_t AEffectif, int32_t AApportAnnuel,
                                       bool APourDuplication, uint32_t& ANumeroCree) {
  TBaseXiZK& b = *BaseZK();
  uint32_t n = 0;
  EnTransaction([&] {
    if (ANom.empty()) RefuserRessource<TResultatBaseCreationImpossible>();
    if (!DroitCreationGenreRessource(AGenre)) RefuserRessource<TResultatBaseDroitsInsuffisants>();
    const bool partie = EstGenrePartie(AGenre);
    if (partie && ANumeroPartition == 0) RefuserRessource<TResultatBaseCreationImpossible>();
    TypePartition partition;
    if (ANumeroPartition != 0) b.XiPartition->LireArticleExistant(ANumeroPartition, partition);
    if (ChercherDoublon(b, AGenre, ANom, APrenom, ACode, ANumeroPartition) != 0)
      RefuserRessource<TResultatBaseCreationImpossible>();
    // A head-count the field cannot hold is refused, not wrapped.
    if (AEffectif > 99999 && (AGenre == TypeGenreRessource::Classe || AGenre == Salle))
      RefuserRessource<TResultatBaseModificationElementImpossible>();
    const uint32_t classe = partie ? partition.NumeroClasse : 0;
    uint32_t calendrier = 0;
    if (partie) {
      TypeRessource c;
      b.XiRessource->LireArticleExistant(classe, c);
      calendrier = c.NumeroCalendrier;
    } else {
      calendrier = b.XiCalendrier->NumeroParDefaut();
    }

    TypeRessource r;
    b.XiRessource->InitialiserArticleDeGenre(r, AGenre);
    if (AGenre == TypeGenreRessource::Classe || AGenre == Salle) r.EffectifSaisi = static_cast<int32_t>(AEffectif);
    if (AGenre == Professeur && !b.ParametresConfiguration->GetCFAActive()) r.QuotiteService = AApportAnnuel;
    r.Code = ACode;
    r.Nom = ANom;
    r.Prenom = APrenom;
    r.Couleur = ACouleur;
    // A group has a calendar too: the base file reads a group without one as on the default calendar, so a group
    // left without it here would differ from its stored copy.
    if (EstGenreDeClasse(AGenre) || AGenre == Groupe) r.NumeroCalendrier = calendrier;
    n = b.XiRessource->CreerArticle(r);

    if (AGenre == Professeur || AGenre == Salle) {
      const TypeGenreConnexion connexion = AGenre == Professeur ? GConnex_Professeur : GConnex_Salle;
      TypeMotDePasseChiffre motDePasse;
      motDePasse.Affecter(TCustomCodage::GetRandomString(LongueurMinimaleMotDePasse(), true, true, true));
      std::ignore = TServicesStockageZK::DeLaBase(&b).ServiceAuthentifiant().Creer(
          n, connexion, GAut_Net, LoginLibre(ANom, connexion), motDePasse);
    }
    if (partie) {
      TypeRelationRessourcePartition rp;
      rp.NumeroRessource = n;
      rp.NumeroPartition = ANumeroPartition;
      b.XiRelationRessourcePartition->CreerArticle(rp);
      if (!APourDuplication) {
        for (uint32_t sousFamille : b.XiRelationFamille->ListeArticlesDeFamille(classe, GF_Classes)) {
          uint32_t relation = 0;
          ServiceDeBase<IServiceFamille>(b)->AjouterSousFamilleAElement(sousFamille, GF_Classes, n, relation);
        }
        IgnorerResultat(
            ServiceDeBase<IServiceRessourceCursus>(b)->AffecterLesCursusDeLaRessource(classe, n, OOT_ContinuerSiErreur),
            "cursus de la classe : la partie est créée même sans certains");
      }
    }
    if (AGenre == Professeur) {
      uint32_t quotites = 0;
      ServiceDeBase<IServiceProfesseur>(b)->AjouterQuotites(n, quotites);
    }
    if (partie)
      IgnorerResultat(CopierDisponibilitesRessource(classe, n),
                      "disponibilités de la classe : un refus est levé, la réponse est vide");
    if (AGenre == Professeur || AGenre == TypeGenreRessource::Classe) AppliquerPlacesParDefaut(n, AGenre);
    if (AGenre == TypeGenreRessource::Classe) {
      uint32_t partition = 0;
      ServiceDeBase<IServicePartition>(b)->Creer("", n, partition);
    }
    std::ignore = AjouterLienRessources(n, n);
    if (partie) {
      std::ignore = AjouterLienRessources(classe, n);
      if (AGenre == TD && ACreerRelationsTDs && !APourDuplication) {
        std::vector<uint32_t> autres;
        for (uint32_t td : Requetes(b).Classes->ListeTDsEtOptionsDeClasse(classe)) {
          const TypeRessource* t = b.XiRessource->Contenu(td);
          if (td != n && t && t->Genre == TD && PartitionDeRessource(b, td) != ANumeroPartition) autres.push_back(td);
        }
        int32_t liens = 0;
        if (!autres.empty())
          IgnorerResultat(AjouterLiensAvecTableau(autres, n, liens, OOT_AnnulerSiErreur),
                          "liens entre parties : un échec annule le lot et est levé");
      }
      MettreAJourCouleursParties(classe);
    }
  });
  ANumeroCree = n;
}

void TServiceRessource::Dupliquer(uint32_t ANumeroRessource, uint32_t ANumeroPartition, uint32_t& ANumeroCree) {
  TBaseXiZK& b = *BaseZK();
  uint32_t copie = 0;
  EnTransaction([&] {
    TypeRessource source;
    b.XiRessource->LireArticleExistant(ANumeroRessource, source);
    if (source.Genre == Professeur || source.Genre == Salle) DeclencherContexteIncorrect();
    if (!(EstGenrePartie(source.Genre) ? DroitCreerTD() : DroitCreerClasses()))
      RefuserRessource<TResultatBaseDroitsInsuffisants>();
    TNomCopie noms(source.Nom, {}, {}, 100, 50, false);
    // A TD or an option keeps its name first: the identity rule includes the partition.
    std::string candidat = EstGenrePartie(source.Genre) ? source.Nom : noms.ProchainNomDestination();
    for (;;) {
      try {
        CreerRessource(source.Genre, source.Code, candidat, source.Prenom, source.Couleur, ANumeroPartition, true, 0, 0,
                       true, copie);
      } catch (const std::exception&) {
        copie = 0;
      }
      if (copie != 0 || noms.NombreMaximalEssaiAtteint()) break;
      candidat = noms.ProchainNomDestination();
    }
    TypeRessource r;
    b.XiRessource->LireArticleExistant(copie, r);
    IgnorerResultat(CopierDisponibilitesRessource(ANumeroRessource, copie),
                    "disponibilités copiées : un refus est levé, la réponse est vide");
    r.MaxHeuresHebdo = source.MaxHeuresHebdo;
    r.MaxHeuresJour = source.MaxHeuresJour;
    r.NumeroCalendrier = source.NumeroCalendrier;
    r.HorsEnseignement = source.HorsEnseignement;
    r.LiensSelonEleves = source.LiensSelonEleves;
    r.EffectifSaisi = source.EffectifSaisi;
    r.Couleur = source.Couleur;
    r.LibelleLong = source.LibelleLong;
    Ecrire(copie, r);
    for (uint32_t sousFamille : b.XiRelationFamille->ListeArticlesDeFamille(ANumeroRessource, GF_Classes)) {
      uint32_t relation = 0;
      ServiceDeBase<IServiceFamille>(b)->AjouterSousFamilleAElement(sousFamille, GF_Classes, copie, relation);
    }
    IgnorerResultat(ServiceDeBase<IServiceRessourceCursus>(b)->AffecterLesCursusDeLaRessource(ANumeroRessource, copie,
                                                                                              OOT_ContinuerSiErreur),
                    "cursus copiés : la copie est créée même sans certains");
    if (source.Genre == TypeGenreRessource::Classe) {
      Exiger(ServiceDeBase<IServicePartition>(b)->DupliquerDeLaPromotion(ANumeroRessource, copie));
      MettreAJourCouleursParties(copie);
    }
    if (source.Genre == Groupe)
      for (uint32_t composante : Requetes(b).Ressources->ListeComposantesDeGroupe(ANumeroRessource))
        ServiceDeBase<IServiceGroupe>(b)->AjouterComposante(composante, copie);
    if (EstGenreDeClasse(source.Genre)) {
      // Called in process: the copy's subjects need no modification right beyond the creation one.
      CommeAppelInterne([&] {
        TRef<IServiceRessource> service = ServiceDeBase<IServiceRessource>(b);
        for (uint32_t n : b.XiRelationRessourceMatiere->ListeRelationsDeRessource(ANumeroRessource)) {
          const TypeRelationRessourceMatiere m = *b.XiRelationRessourceMatiere->Contenu(n);
          uint32_t relation = 0;
          service->AjouterMatiere(copie, m.NumeroMatiere, m.GenreRessource, relation, m.NumeroMatierePerso);
        }
      });
    }
  });
  ANumeroCree = copie;
}

std::string TServiceRessource::NomDeSerie(const std::string& AModele, uint32_t AN) {
  const std::string numero = NumeroDeSerie(AN);
  if (const size_t diese = AModele.find("##"); diese != std::string::npos) {
    if (AN >= 100 && NombreCaracteres(AModele) + static_cast<int32_t>(numero.size()) > 50)
      RefuserRessource<TResultatBaseCreationImpossible>();
    std::string nom = AModele;
    return nom.replace(diese, 2, numero);
  }
  if (AN >= 100 && NombreCaracteres(AModele) + static_cast<int32_t>(numero.size()) > 50)
    RefuserRessource<TResultatBaseCreationImpossible>();
  if (AN >= 10 && NombreCaracteres(AModele) + static_cast<int32_t>(numero.size()) > 50)
    return numero + PremiersCaracteres(AModele, 50 - static_cast<int32_t>(numero.size()));
  return numero + AModele;
}

std::string TServiceRessource::CodeDeSerie(const std::string& AModele, uint32_t AN) {
  std::string code = AModele;
  if (const size_t diese = code.find("##"); diese != std::string::npos) code.replace(diese, 2, NumeroDeSerie(AN));
  return code;
}

TRef<IResultat> TServiceRessource::CreationAutomatiqueTDOptions(
    TColor ACouleur, bool AAvecCodePromo, bool AAvecNomPromo, bool AAvecNomPartition, bool AHorsDecomptesHoraires,
    const std::string& AModeLeCode, const std::string& AModeLeNom, uint32_t ANombreACreer,
    const TTableau& ATableauPartitions, bool ACreerTD, int32_t ATailleMaxDiplEtPart, TypeOptionOperationTableau AOption,
    TTableau& ATableauResultat) {
  ATableauResultat.clear();
  // Three digits at most, and no negative cut.
  if (ANombreACreer > 999 || ATailleMaxDiplEtPart < 0) DeclencherContexteIncorrect();
  TBaseXiZK& b = *BaseZK();
  TRef<IEditionResultatOperationTableau> resultat = CreerResultatModificationTableau(false);
  resultat->DefinirTable(b.XiRessource);
  std::set<uint32_t> crees;
  for (uint32_t p : ATableauPartitions) {
    TypePartition partition;
    b.XiPartition->LireArticleExistant(p, partition);
    TypeRessource classe;
    b.XiRessource->LireArticleExistant(partition.NumeroClasse, classe);
    std::string modeleNom;
    if (AAvecNomPromo) modeleNom += PremiersCaracteres(classe.Nom, ATailleMaxDiplEtPart) + " ";
    if (ACreerTD && AAvecNomPartition) modeleNom += PremiersCaracteres(partition.Nom, ATailleMaxDiplEtPart) + " ";
    modeleNom += AModeLeNom;
    std::string modeleCode = AModeLeCode;
    if (AAvecCodePromo) {
      std::string codeClasse = classe.Code;
      if (NombreCaracteres(codeClasse) + 1 + NombreCaracteres(AModeLeCode) > 15)
        codeClasse = PremiersCaracteres(codeClasse, 16 - NombreCaracteres(AModeLeCode));
      modeleCode = codeClasse + " " + AModeLeCode;
    }
    uint32_t n = 0;
    for (uint32_t i = 0; i < ANombreACreer; ++i) {
      ++n;
      std::string nom, code;
      try {
        nom = NomDeSerie(modeleNom, n);
        while (Requetes(b).Classes->ExisteNomDansPartition(nom, p)) nom = NomDeSerie(modeleNom, ++n);
        code = CodeDeSerie(modeleCode, n);
        if (nom.empty()) RefuserRessource<TResultatBaseCreationImpossible>();
      } catch (const std::exception& e) {
        if (!resultat->AjouterException(e, n, AOption)) throw;
        break;  // the next partition
      }
      try {
        uint32_t cree = 0;
        if (ACreerTD) {
          CreerRessource(TD, code, nom, {}, ACouleur, p, true, 0, 0, false, cree);
          if (AHorsDecomptesHoraires) ServiceDeBase<IServiceTD>(b)->ModifierHorsEnseignement(cree, true);
        } else {
          CreerRessource(Option, code, nom, {}, ACouleur, p, false, 0, 0, false, cree);
        }
        resultat->AjouterResultatElement(nullptr, n, AOption);
        crees.insert(cree);
      } catch (const std::exception& e) {
        if (!resultat->AjouterException(e, n, AOption)) throw;
      }
    }
  }
  ATableauResultat.assign(crees.begin(), crees.end());
  return resultat->Terminer(AOption);
}

}  // namespace korvo
