#include "planning/services/ImplServiceZK_Donnee.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_DisponibiliteCours.h"
#include "planning/schema/TableZK_DisponibiliteRessource.h"
#include "planning/schema/TableZK_Partition.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_RelationRessourcePartition.h"
#include "planning/schema/TableZK_RelationsDemandeReservation.h"
#include "planning/schema/TableZK_Ressource.h"

namespace korvo {

namespace {

constexpr const char* kActionDisponibilites = "Retrait de disponibilités";

// The availability records of one kind of owner: the table, whether an owner exists, the owner's records of a
// genre, and the owner field.
template <class T>
struct TDisponibilites {
  TXiClientServeur<T>* Table;
  std::function<bool(uint32_t)> Existe;
  std::function<std::vector<uint32_t>(uint32_t, TypeGenreDisponibilite)> Liste;
  uint32_t T::*Proprietaire;

  T Enregistrement(uint32_t AProprietaire, TypeGenreDisponibilite AGenre, int32_t ADebut, int32_t AFin,
                   const TypeDomaine& ADomaine) const {
    T d{};
    d.*Proprietaire = AProprietaire;
    d.Genre = AGenre;
    d.PlaceDebut = ADebut;
    d.PlaceFin = AFin;
    d.DomaineDisponibilite = ADomaine;
    return d;
  }

  // Removing: the first record of the genre that overlaps [a, b] loses the weeks there (deleted when none is
  // left), its pieces outside [a, b] are created again as they were, and the parts of [a, b] outside it are
  // reached recursively.
  void Enlever(uint32_t O, int32_t a, int32_t b, TypeGenreDisponibilite G, const TypeDomaine& W) const {
    if (a > b || W.EstVide()) return;
    for (uint32_t n : Liste(O, G)) {
      const T r = *Table->Contenu(n);
      const int32_t s = r.PlaceDebut, e = r.PlaceFin;
      if (e < a || b < s) continue;
      const TypeDomaine reste = r.DomaineDisponibilite - W;
      if (reste.EstVide()) {
        Table->Supprimer(n);
      } else {
        T commun = r;
        commun.PlaceDebut = std::max(a, s);
        commun.PlaceFin = std::min(b, e);
        commun.DomaineDisponibilite = reste;
        Ecrire("ModifierArticle", [&] { Table->ModifierArticle(n, commun); });
      }
      // The left piece, then the right one: of [a, b] (recursion) or of the record (created again).
      if (a < s) Enlever(O, a, s - 1, G, W);
      if (s < a) Recreer(O, G, s, a - 1, r.DomaineDisponibilite);
      if (e < b) Enlever(O, e + 1, b, G, W);
      if (b < e) Recreer(O, G, b + 1, e, r.DomaineDisponibilite);
      return;
    }
  }
  void Recreer(uint32_t O, TypeGenreDisponibilite G, int32_t ADebut, int32_t AFin, const TypeDomaine& W) const {
    Ecrire("CreerArticle", [&] { Table->CreerArticle(Enregistrement(O, G, ADebut, AFin, W)); });
  }
  // A piece that cannot be written would be lost: journaled, then raised to undo the whole removal.
  template <class F>
  static void Ecrire(const char* AAction, F&& AEcriture) {
    try {
      AEcriture();
    } catch (const std::exception&) {
      JournaliserExceptionCourante("Base", std::string(kActionDisponibilites) + " : " + AAction);
      throw;
    }
  }

  // Adding [a, b] with the weeks W, the owner known to exist.
  void Ajouter(uint32_t O, int32_t a, int32_t b, TypeGenreDisponibilite G, const TypeDomaine& W) const {
    if (a > b || W.EstVide()) return;
    if (G == GRDisponibilite) Enlever(O, a, b, GRVoeu, W);
    if (G == GRVoeu) {
      // A wish stays off the places and weeks marked available.
      for (uint32_t n : Liste(O, GRDisponibilite)) {
        const T r = *Table->Contenu(n);
        const int32_t s = r.PlaceDebut, e = r.PlaceFin;
        if (e < a || b < s || W.EstDisjoint(r.DomaineDisponibilite)) continue;
        const TypeDomaine restantes = W - r.DomaineDisponibilite;
        if (a < s) Ajouter(O, a, s - 1, G, W);
        if (e < b) Ajouter(O, e + 1, b, G, W);
        if (!restantes.EstVide()) Ajouter(O, a, b, G, restantes);
        return;
      }
    }
    for (uint32_t n : Liste(O, G)) {
      const T r = *Table->Contenu(n);
      const int32_t s = r.PlaceDebut, e = r.PlaceFin;
      const bool memes = r.DomaineDisponibilite == W;
      if (e < a || b < s) {
        // Touching with the same weeks: joined.
        if (memes && (b + 1 == s || e + 1 == a)) {
          Table->Supprimer(n);
          Ajouter(O, std::min(a, s), std::max(b, e), G, W);
          return;
        }
        continue;
      }
      if (memes) {
        if (std::min(a, s) != s || std::max(b, e) != e) {
          Table->Supprimer(n);
          Ajouter(O, std::min(a, s), std::max(b, e), G, W);
        }
        return;
      }
      // Other weeks: the common part carries both week sets, each piece outside it the weeks of its interval.
      Table->Supprimer(n);
      Ajouter(O, std::max(a, s), std::min(b, e), G, W + r.DomaineDisponibilite);
      if (a != s) Ajouter(O, std::min(a, s), std::max(a, s) - 1, G, a < s ? W : r.DomaineDisponibilite);
      if (b != e) Ajouter(O, std::min(b, e) + 1, std::max(b, e), G, e < b ? W : r.DomaineDisponibilite);
      return;
    }
    Table->CreerArticle(Enregistrement(O, G, a, b, W));
  }

  void Copier(uint32_t ASource, uint32_t ADestination) const {
    for (TypeGenreDisponibilite g : {GRVoeu, GRDisponibilite})
      for (uint32_t n : Liste(ASource, g)) {
        T copie = *Table->Contenu(n);
        copie.Ident = 0;
        copie.*Proprietaire = ADestination;
        Table->CreerArticle(copie);
      }
  }
  void Supprimer(uint32_t O, std::initializer_list<TypeGenreDisponibilite> AGenres) const {
    if (!Existe(O)) return;
    for (TypeGenreDisponibilite g : AGenres)
      for (uint32_t n : Liste(O, g)) Table->Supprimer(n);
  }
};

TDisponibilites<TypeDisponibiliteCours> DisponibilitesCours(TBaseXiZK& ABase) {
  TXiDisponibiliteCours* table = ABase.XiDisponibiliteCours;
  TXiCours* cours = ABase.XiCours;
  return {table, [cours](uint32_t n) { return n != 0 && cours->ArticleExiste(n); },
          [table](uint32_t n, TypeGenreDisponibilite g) { return table->ChercherParNumeroCoursEtGenre(n, g); },
          &TypeDisponibiliteCours::NumeroCours};
}

TDisponibilites<TypeDisponibiliteRessource> DisponibilitesRessource(TBaseXiZK& ABase) {
  TXiDisponibiliteRessource* table = ABase.XiDisponibiliteRessource;
  TXiRessource* ressources = ABase.XiRessource;
  return {table, [ressources](uint32_t n) { return n != 0 && ressources->ArticleExiste(n); },
          [table](uint32_t n, TypeGenreDisponibilite g) {
            std::vector<uint32_t> r = table->ListeDeRessource(n);
            std::erase_if(r, [&](uint32_t d) { return table->Contenu(d)->Genre != g; });
            return r;
          },
          &TypeDisponibiliteRessource::NumeroRessource};
}

}  // namespace

TRef<IResultat> TServiceDonnee::AjouterDisponibiliteCours(uint32_t ACours, int32_t APlaceDebut, int32_t APlaceFin,
                                                          TypeGenreDisponibilite AGenre, const TypeDomaine& ADomaine) {
  const auto d = DisponibilitesCours(*BaseZK());
  EnTransaction([&] {
    if (d.Existe(ACours)) d.Ajouter(ACours, APlaceDebut, APlaceFin, AGenre, ADomaine);
  });
  return nullptr;
}

TRef<IResultat> TServiceDonnee::AjouterDisponibiliteRessource(uint32_t ARessource, int32_t APlaceDebut,
                                                              int32_t APlaceFin, TypeGenreDisponibilite AGenre,
                                                              const TypeDomaine& ADomaine) {
  const auto d = DisponibilitesRessource(*BaseZK());
  EnTransaction([&] {
    if (d.Existe(ARessource)) d.Ajouter(ARessource, APlaceDebut, APlaceFin, AGenre, ADomaine);
  });
  return nullptr;
}

TRef<IResultat> TServiceDonnee::EnleverDisponibiliteCours(uint32_t ACours, int32_t APlaceDebut, int32_t APlaceFin,
                                                          TypeGenreDisponibilite AGenre, const TypeDomaine& ADomaine) {
  const auto d = DisponibilitesCours(*BaseZK());
  EnTransaction([&] {
    if (d.Existe(ACours)) d.Enlever(ACours, APlaceDebut, APlaceFin, AGenre, ADomaine);
  });
  return nullptr;
}

TRef<IResultat> TServiceDonnee::EnleverDisponibiliteRessource(uint32_t ARessource, int32_t APlaceDebut,
                                                              int32_t APlaceFin, TypeGenreDisponibilite AGenre,
                                                              const TypeDomaine& ADomaine) {
  const auto d = DisponibilitesRessource(*BaseZK());
  EnTransaction([&] {
    if (d.Existe(ARessource)) d.Enlever(ARessource, APlaceDebut, APlaceFin, AGenre, ADomaine);
  });
  return nullptr;
}

TRef<IResultat> TServiceDonnee::CopierDisponibilitesCours(uint32_t ASource, uint32_t ADestination) {
  DisponibilitesCours(*BaseZK()).Copier(ASource, ADestination);
  return nullptr;
}

TRef<IResultat> TServiceDonnee::CopierDisponibilitesRessource(uint32_t ASource, uint32_t ADestination) {
  DisponibilitesRessource(*BaseZK()).Copier(ASource, ADestination);
  return nullptr;
}

TRef<IResultat> TServiceDonnee::SupprimerDisponibilitesCours(uint32_t ACours) {
  DisponibilitesCours(*BaseZK()).Supprimer(ACours, {GRVoeu, GRDisponibilite});
  return nullptr;
}

TRef<IResultat> TServiceDonnee::SupprimerDisponibilitesRessource(uint32_t ARessource) {
  DisponibilitesRessource(*BaseZK()).Supprimer(ARessource, {GRVoeu, GRDisponibilite});
  return nullptr;
}

TRef<IResultat> TServiceDonnee::SupprimerDisponibilitesCoursDuGenre(uint32_t ACours, TypeGenreDisponibilite AGenre) {
  DisponibilitesCours(*BaseZK()).Supprimer(ACours, {AGenre});
  return nullptr;
}

void TServiceDonnee::SupprimerRelationCours(uint32_t ARelation) {
  EnTransaction([&] { SupprimerRelationCoursEtLiens(ARelation); });
}

void TServiceDonnee::SupprimerRelationCoursEtLiens(uint32_t ARelation) {
  TBaseXiZK& base = *BaseZK();
  TXiRelationDemandeReservationRelationCours* liens = base.XiRelationDemandeReservationRelationCours;
  for (uint32_t n : liens->ChercherParNumeroRelationCours(ARelation)) liens->Supprimer(n);
  base.XiRelationCours->Supprimer(ARelation);
}

std::vector<std::pair<uint32_t, TColor>> CouleursPartitionsDeClasse(TBaseXiZK& ABase, uint32_t AClasse) {
  constexpr TColor kJaune = 0xFFFF, kSarcelle = 0x808000, kPourpre = 0x800080;
  std::vector<uint32_t> partitions = ABase.XiPartition->ChercherParNumeroClasse(AClasse);
  std::sort(partitions.begin(), partitions.end());
  // The named partitions first, then the unnamed ones, each in table order.
  std::stable_partition(partitions.begin(), partitions.end(),
                        [&](uint32_t n) { return !ABase.XiPartition->Contenu(n)->Nom.empty(); });
  std::vector<std::pair<uint32_t, TColor>> couleurs;
  TColor courante = kJaune;
  for (uint32_t n : partitions) {
    if (ABase.XiPartition->Contenu(n)->Nom.empty()) {
      couleurs.emplace_back(n, kJaune);
      courante = kSarcelle;
    } else if (!ABase.XiRelationRessourcePartition->ListeRessourcesDePartition(n).empty()) {
      courante = courante == kSarcelle ? kPourpre : kSarcelle;
      couleurs.emplace_back(n, courante);
    }
  }
  return couleurs;
}

void ColorerPartitionsDeClasse(TBaseXiZK& ABase, uint32_t AClasse) {
  for (const auto& [n, couleur] : CouleursPartitionsDeClasse(ABase, AClasse)) {
    TypePartition p = *ABase.XiPartition->Contenu(n);
    p.CouleurParties = couleur;
    // A colour is derived, never sent: one that cannot be written is journaled and the others still set.
    try {
      ABase.XiPartition->ModifierArticle(n, p);
    } catch (const std::exception&) {
      JournaliserExceptionCourante("Base", "Couleurs des parties de la classe");
    }
  }
}

}  // namespace korvo
