#include "planning/verification/VerificationsRessourcesZK.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "planning/evaluation/CacheLiens.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/RequetesClasses.h"
#include "planning/requetes/RequetesCommun.h"
#include "planning/requetes/RequetesEleves.h"
#include "planning/requetes/RequetesLiensPartie.h"
#include "planning/requetes/RequetesRessources.h"
#include "planning/requetes/RequetesSalles.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Configuration.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_LiensPartie.h"
#include "planning/schema/TableZK_MaquetteBulletin.h"
#include "planning/schema/TableZK_MaquetteReleve.h"
#include "planning/schema/TableZK_Partition.h"
#include "planning/schema/TableZK_RelationRessourceEleve.h"
#include "planning/schema/TableZK_RelationRessourcePartition.h"
#include "planning/schema/TableZK_RelationRessources.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/services/ImplServiceZK_Donnee.h"
#include "planning/services/ImplServiceZK_Ressource.h"
#include "planning/services/RoutinesServicesRessource.h"

namespace korvo {

namespace {

constexpr std::string_view kCategorie = "Verification";

void Relancer(TOptionsVerificationArticle* options) {
  if (options) options->SetInterrompu(false);
}

TRequetesZK& Requetes(TBaseXiZK& base) {
  TRequetesZK* requetes = RequetesZK(base);
  if (!requetes || !requetes->Ressources || !requetes->Salles || !requetes->Classes || !requetes->Eleves ||
      !requetes->LiensPartie)
    throw Exception("Requêtes du planning absentes");
  return *requetes;
}

const TypeRessource* LireRessource(TBaseXiZK* base, uint32_t numero) {
  return base ? base->XiRessource->Contenu(numero) : nullptr;
}

// The room group that holds the room, 0 when none (or not a room).
uint32_t GroupeDeSalle(TBaseXiZK& base, uint32_t salle) {
  const TypeRessource* r = base.XiRessource->Contenu(salle);
  if (!r || r->Genre != Salle) return 0;
  const uint32_t groupe = Requetes(base).Salles->SalleMultipleDeSalle(salle);
  return groupe != 0 && base.XiRessource->ArticleExiste(groupe) ? groupe : 0;
}

// The parent of a resource other than itself, 0 when none.
uint32_t Mere(TBaseXiZK& base, uint32_t ressource) {
  const uint32_t mere = Requetes(base).Ressources->RessourceMere(ressource);
  return mere != ressource && base.XiRessource->ArticleExiste(mere) ? mere : 0;
}

void Echec(std::string_view routine, uint32_t numero) {
  JournaliserEchec(kCategorie, std::string(routine) + " (ressource n° " + std::to_string(numero) + ")",
                   "refusée par le service des ressources");
}

// A new resource relation of the table's defaults from `un` to `deux`.
void CreerRelation(TBaseXiZK& base, uint32_t un, uint32_t deux, bool extrait, bool visualisable) {
  const TypeRessource* r1 = base.XiRessource->Contenu(un);
  const TypeRessource* r2 = base.XiRessource->Contenu(deux);
  if (!r1 || !r2) return;
  TypeRelationRessources r;
  base.XiRelationRessources->InitialiserArticle(r);
  r.GenreRessource1 = r1->Genre;
  r.NumeroRessource1 = un;
  r.CodeRessource1 = r1->Code;
  r.NomRessource1 = r1->Nom;
  r.GenreRessource2 = r2->Genre;
  r.NumeroRessource2 = deux;
  r.CodeRessource2 = r2->Code;
  r.NomRessource2 = r2->Nom;
  r.EstExtrait = extrait;
  r.EstVisualisable = visualisable;
  try {
    std::ignore = base.XiRelationRessources->CreerArticle(r);
  } catch (const std::exception&) {
    JournaliserExceptionCourante(
        kCategorie, "Création de la relation ressources " + std::to_string(un) + " - " + std::to_string(deux));
  }
}

bool EstPartie(TypeGenreRessource genre) { return genre == TD || genre == Option; }

}  // namespace

// ---- Resources ----

TRef<IErreur> TVerificateurSiteDeSalle::Tester(uint32_t numero, TOptionsVerificationArticle*) {
  TBaseXiZK* base = GetBaseXiZK();
  const TypeRessource* r = LireRessource(base, numero);
  const uint32_t groupe = r ? GroupeDeSalle(*base, numero) : 0;
  if (groupe == 0 || r->NumeroSite == base->XiRessource->Contenu(groupe)->NumeroSite) return nullptr;
  return GenerationErreurStandard(Format(VerificationsRessourcesZK_RS_SiteDeSalle, {r->Nom}), numero);
}

TRef<IErreur> TVerificateurSiteDeSalle::Corriger(uint32_t numero, TOptionsVerificationArticle* options) {
  Relancer(options);
  TBaseXiZK& base = *GetBaseXiZK();
  if (const uint32_t groupe = GroupeDeSalle(base, numero); groupe != 0)
    if (!SalleModifierSite(numero, base.XiRessource->Contenu(groupe)->NumeroSite)) Echec("SalleModifierSite", numero);
  return nullptr;
}

TRef<IErreur> TVerificateurUniciteRessource::Tester(uint32_t numero, TOptionsVerificationArticle*) {
  TBaseXiZK* base = GetBaseXiZK();
  const TypeRessource* r = LireRessource(base, numero);
  if (!r) return nullptr;
  // The candidates of the table's name key (genre, name, first name, code); parts clash within one partition.
  auto& index = *base->XiRessource->IndexGenreNomPrenomCode;
  const bool partie = EstPartie(r->Genre);
  const uint32_t partition = partie ? base->XiRelationRessourcePartition->GetPartitionDeRessource(numero) : 0;
  int32_t candidats = 0;
  bool doublon = false;
  uint32_t n = index.ChercherPremier(*r, 4);
  for (int32_t rang = n ? index.RangDeNumero(n) : 0; n != 0 && !doublon; n = index.NumeroDeRang(++rang)) {
    const TypeRessource* autre = base->XiRessource->Contenu(n);
    if (!autre || autre->Genre != r->Genre || autre->Nom != r->Nom || autre->Prenom != r->Prenom ||
        autre->Code != r->Code)
      break;
    ++candidats;
    if (partie)
      doublon = n != numero && base->XiRelationRessourcePartition->GetPartitionDeRessource(n) == partition;
    else
      doublon = candidats > 1;
  }
  if (!doublon) return nullptr;
  return GenerationErreurStandard(Format(VerificationsRessourcesZK_RS_Doublon, {numero}), numero);
}

TRef<IErreur> TVerificateurUniciteRessource::Corriger(uint32_t numero, TOptionsVerificationArticle* options) {
  Relancer(options);
  const TypeRessource* r = LireRessource(GetBaseXiZK(), numero);
  if (r && !RessourceModifierNom(numero, "###" + r->Nom)) Echec("RessourceModifierNom", numero);
  return nullptr;
}

TRef<IErreur> TVerificateurCouleurPartitionPromotion::Tester(uint32_t numero, TOptionsVerificationArticle*) {
  TBaseXiZK* base = GetBaseXiZK();
  const TypeRessource* r = LireRessource(base, numero);
  if (!r || r->Genre != TypeGenreRessource::Classe) return nullptr;
  for (const auto& [partition, couleur] : CouleursPartitionsDeClasse(*base, numero))
    if (base->XiPartition->Contenu(partition)->CouleurParties != couleur)
      return GenerationErreurStandard(Format(VerificationsRessourcesZK_RS_CouleursPartitions, {numero}), numero);
  return nullptr;
}

TRef<IErreur> TVerificateurCouleurPartitionPromotion::Corriger(uint32_t numero, TOptionsVerificationArticle* options) {
  Relancer(options);
  ColorerPartitionsDeClasse(*GetBaseXiZK(), numero);
  return nullptr;
}

TRef<IErreur> TVerificateurRessourceVide::Tester(uint32_t numero, TOptionsVerificationArticle*) {
  const TypeRessource* r = LireRessource(GetBaseXiZK(), numero);
  if (!r || !r->Nom.empty()) return nullptr;
  return GenerationErreurStandard(Format(VerificationsRessourcesZK_RS_NomVide, {numero}), numero);
}

TRef<IErreur> TVerificateurCapaciteSalle::Tester(uint32_t numero, TOptionsVerificationArticle*) {
  const TypeRessource* r = LireRessource(GetBaseXiZK(), numero);
  if (!r || r->EffectifSaisi <= CapaciteMaximaleRessource) return nullptr;
  return GenerationErreurStandard(
      Format(VerificationsRessourcesZK_RS_CapaciteInvalide, {numero, std::to_string(CapaciteMaximaleRessource)}),
      numero);
}

TRef<IErreur> TVerificateurCapaciteSalle::Corriger(uint32_t numero, TOptionsVerificationArticle*) {
  if (!RessourceModifierEffectifSaisi(numero, 0)) Echec("RessourceModifierEffectifSaisi", numero);
  return nullptr;
}

TRef<IErreur> TVerificateurCapaciteGroupeSalle::Tester(uint32_t numero, TOptionsVerificationArticle*) {
  TBaseXiZK* base = GetBaseXiZK();
  const uint32_t groupe = LireRessource(base, numero) ? GroupeDeSalle(*base, numero) : 0;
  if (groupe == 0) return nullptr;
  const TRequetesSalles& salles = *Requetes(*base).Salles;
  if (salles.CapaciteSalle(numero) >= salles.CapaciteSalle(groupe)) return nullptr;
  return GenerationErreurStandard(Format(VerificationsRessourcesZK_RS_CapaciteGroupeSalle, {numero, groupe}), numero);
}

TRef<IErreur> TVerificateurCapaciteGroupeSalle::Corriger(uint32_t numero, TOptionsVerificationArticle*) {
  TBaseXiZK& base = *GetBaseXiZK();
  const uint32_t groupe = GroupeDeSalle(base, numero);
  if (groupe == 0) return nullptr;
  const TRequetesSalles& salles = *Requetes(base).Salles;
  int32_t capacite = salles.CapaciteSalle(groupe);
  for (uint32_t salle : salles.ListeSallesDeSalleMultiple(groupe))
    if (base.XiRessource->ArticleExiste(salle)) capacite = std::min(capacite, salles.CapaciteSalle(salle));
  // No capacity entered anywhere stays none.
  if (!RessourceModifierEffectifSaisi(groupe, capacite == CapaciteIllimitee ? 0 : capacite))
    Echec("RessourceModifierEffectifSaisi", groupe);
  return nullptr;
}

TRef<IErreur> TVerificateurPresenceRelationRessources::Tester(uint32_t numero, TOptionsVerificationArticle*) {
  TBaseXiZK* base = GetBaseXiZK();
  const TypeRessource* r = LireRessource(base, numero);
  if (!r || base->XiRelationRessources->ChercherRelation(r->Genre, numero, r->Genre, numero) != 0) return nullptr;
  return GenerationErreurStandard(Format(VerificationsRessourcesZK_RS_RelationElleMeme, {numero}), numero);
}

TRef<IErreur> TVerificateurPresenceRelationRessources::Corriger(uint32_t numero, TOptionsVerificationArticle*) {
  TBaseXiZK& base = *GetBaseXiZK();
  if (const TypeRessource* r = LireRessource(&base, numero))
    CreerRelation(base, numero, numero, !EstPartie(r->Genre), true);
  return nullptr;
}

TRef<IErreur> TVerificateurPresenceRelationRessourcesClasseFille::Tester(uint32_t numero,
                                                                         TOptionsVerificationArticle*) {
  TBaseXiZK* base = GetBaseXiZK();
  const TypeRessource* r = LireRessource(base, numero);
  const uint32_t mere = r ? Mere(*base, numero) : 0;
  if (mere == 0 || base->XiRelationRessources->ChercherRelation(base->XiRessource->Contenu(mere)->Genre, mere, r->Genre,
                                                                numero) != 0)
    return nullptr;
  return GenerationErreurStandard(Format(VerificationsRessourcesZK_RS_RelationClasseFille, {mere, numero}), numero);
}

TRef<IErreur> TVerificateurPresenceRelationRessourcesClasseFille::Corriger(uint32_t numero,
                                                                           TOptionsVerificationArticle*) {
  TBaseXiZK& base = *GetBaseXiZK();
  if (const uint32_t mere = Mere(base, numero); mere != 0) CreerRelation(base, mere, numero, false, true);
  return nullptr;
}

namespace {

// The two template checks: a class must have one when the base has a default one to give it, another resource
// none.
template <uint32_t TypeRessource::*Champ>
TRef<IErreur> TesterMaquette(TVerificationArticleZK& v, uint32_t numero, uint32_t parDefaut,
                             const TChaineRessource& sansMaquette, const TChaineRessource& horsClasse) {
  const TypeRessource* r = LireRessource(v.GetBaseXiZK(), numero);
  if (!r) return nullptr;
  if (r->Genre == TypeGenreRessource::Classe && r->*Champ == 0 && parDefaut != 0)
    return v.GenerationErreurStandard(Format(sansMaquette, {numero}), numero);
  if (r->Genre != TypeGenreRessource::Classe && r->*Champ != 0)
    return v.GenerationErreurStandard(Format(horsClasse, {numero}), numero);
  return nullptr;
}

template <uint32_t TypeRessource::*Champ>
TRef<IErreur> CorrigerMaquette(TVerificationArticleZK& v, std::shared_ptr<TAccesArticles>& acces, uint32_t numero,
                               uint32_t parDefaut) {
  std::shared_ptr<void> copie = acces->Copie(numero);
  auto& r = *static_cast<TypeRessource*>(copie.get());
  r.*Champ = r.Genre == TypeGenreRessource::Classe ? parDefaut : 0;
  return v.ModificationArticle(numero, copie.get());
}

}  // namespace

namespace ressource {

TRef<IErreur> TVerificateurMaquetteBulletin::Tester(uint32_t numero, TOptionsVerificationArticle*) {
  TBaseXiZK* base = GetBaseXiZK();
  if (!base) return nullptr;
  return TesterMaquette<&TypeRessource::NumeroMaquetteBulletin>(
      *this, numero, base->XiMaquetteBulletin->NumeroParDefaut(), VerificationsRessourcesZK_RS_ClasseSansBulletin,
      VerificationsRessourcesZK_RS_BulletinHorsClasse);
}

TRef<IErreur> TVerificateurMaquetteBulletin::Corriger(uint32_t numero, TOptionsVerificationArticle*) {
  return CorrigerMaquette<&TypeRessource::NumeroMaquetteBulletin>(*this, FAcces, numero,
                                                                  GetBaseXiZK()->XiMaquetteBulletin->NumeroParDefaut());
}

TRef<IErreur> TVerificateurMaquetteReleve::Tester(uint32_t numero, TOptionsVerificationArticle*) {
  TBaseXiZK* base = GetBaseXiZK();
  if (!base) return nullptr;
  return TesterMaquette<&TypeRessource::NumeroMaquetteReleve>(*this, numero, base->XiMaquetteReleve->NumeroParDefaut(),
                                                              VerificationsRessourcesZK_RS_ClasseSansReleve,
                                                              VerificationsRessourcesZK_RS_ReleveHorsClasse);
}

TRef<IErreur> TVerificateurMaquetteReleve::Corriger(uint32_t numero, TOptionsVerificationArticle*) {
  return CorrigerMaquette<&TypeRessource::NumeroMaquetteReleve>(*this, FAcces, numero,
                                                                GetBaseXiZK()->XiMaquetteReleve->NumeroParDefaut());
}

}  // namespace ressource

// ---- Resource relations ----

TRef<IErreur> TVerificateurGeneral::Tester(uint32_t numero, TOptionsVerificationArticle*) {
  TBaseXiZK* base = GetBaseXiZK();
  const TypeRelationRessources* r = base ? base->XiRelationRessources->Contenu(numero) : nullptr;
  if (!r) return nullptr;
  const TypeGenreRessource g1 = r->GenreRessource1, g2 = r->GenreRessource2;
  const bool memes = r->NumeroRessource1 == r->NumeroRessource2;
  bool erreur = false;
  switch (g1) {
    case Professeur:
      erreur = g2 != Professeur || !memes;
      break;
    case Groupe:
      erreur = (g2 != Groupe && g2 != TypeGenreRessource::Classe && !EstPartie(g2)) || (g2 == Groupe && !memes);
      break;
    case TypeGenreRessource::Classe:
      erreur = (g2 != TypeGenreRessource::Classe && !EstPartie(g2)) || (g2 == TypeGenreRessource::Classe && !memes);
      break;
    case TD:
    case Option:
      erreur = !EstPartie(g2);
      break;
    case Salle:
      erreur = g2 != Salle;
      break;
    default:
      break;
  }
  if (!erreur) return nullptr;
  return GenerationErreurStandard(Format(VerificationsRessourcesZK_RS_RelationGenerale, {numero}), numero);
}

TRef<IErreur> TVerificateurPasClasseEtSesPartiesDansMemeGroupe::Tester(uint32_t numero, TOptionsVerificationArticle*) {
  TBaseXiZK* base = GetBaseXiZK();
  const TypeRelationRessources* r = base ? base->XiRelationRessources->Contenu(numero) : nullptr;
  if (!r || r->GenreRessource1 != Groupe) return nullptr;
  const uint32_t groupe = r->NumeroRessource1;
  TXiRelationRessources& relations = *base->XiRelationRessources;
  bool erreur = false;
  if (r->GenreRessource2 == TypeGenreRessource::Classe) {
    for (uint32_t partie : Requetes(*base).Ressources->ListeComposantes(r->NumeroRessource2))
      if (const TypeRessource* p = base->XiRessource->Contenu(partie);
          p && EstPartie(p->Genre) && relations.ChercherRelation(Groupe, groupe, p->Genre, partie) != 0) {
        erreur = true;
        break;
      }
  } else if (EstPartie(r->GenreRessource2)) {
    const uint32_t classe = Mere(*base, r->NumeroRessource2);
    erreur = classe != 0 && relations.ChercherRelation(Groupe, groupe, TypeGenreRessource::Classe, classe) != 0;
  }
  if (!erreur) return nullptr;
  return GenerationErreurStandard(Format(VerificationsRessourcesZK_RS_ClasseEtPartieDansGroupe, {groupe}), numero);
}

// ---- Part links ----

TRef<IErreur> TVerificateurLienLegitime::Tester(uint32_t numero, TOptionsVerificationArticle*) {
  TBaseXiZK* base = GetBaseXiZK();
  const TypeLiensPartie* l = base ? base->XiLiensPartie->Contenu(numero) : nullptr;
  if (!l) return nullptr;
  const uint32_t a = l->NumeroRessource1, b = l->NumeroRessource2;
  const auto classeEtSaPartie = [&](uint32_t classe, uint32_t partie) {
    const TypeRessource* c = base->XiRessource->Contenu(classe);
    return c && c->Genre == TypeGenreRessource::Classe && Mere(*base, partie) == classe;
  };
  if (classeEtSaPartie(a, b) || classeEtSaPartie(b, a))
    return GenerationErreurStandard(LireChaine(VerificationsRessourcesZK_RS_LienClassePartie), numero);
  TRequetesZK& requetes = Requetes(*base);
  if (requetes.LiensPartie->LienEntreClassesDifferentes(numero) && !requetes.Eleves->ExisteEleveEnCommun(a, b, 0))
    return GenerationErreurStandard(LireChaine(VerificationsRessourcesZK_RS_LienSansEleveCommun), numero);
  return nullptr;
}

TRef<IErreur> TVerificateurLienManuelExisteDansCache::Tester(uint32_t numero, TOptionsVerificationArticle*) {
  TBaseXiZK* base = GetBaseXiZK();
  const TypeLiensPartie* l = base ? base->XiLiensPartie->Contenu(numero) : nullptr;
  TCacheLiens* cache = base ? CacheLiensDeBase(*base) : nullptr;
  if (!l || !cache) return nullptr;
  const uint32_t a = l->NumeroRessource1, b = l->NumeroRessource2;
  const TRequetesRessources& ressources = *Requetes(*base).Ressources;
  if (!base->ParametresConfiguration->GetGestionParEleves() &&
      ressources.RessourceMere(a) != ressources.RessourceMere(b))
    return nullptr;
  if (cache->IlExisteUnLienManuelEntreLesRessources(a, b)) {
    const TIntervalDatetimeDynArray annee{base->ParametresTemps->GetIntervalleAnnee()};
    if (cache->GetIntervallesPartiesLiees(a, b) == annee) return nullptr;
    return GenerationErreurStandard(Format(VerificationsRessourcesZK_RS_LienMauvaisesDates, {numero}), numero);
  }
  return GenerationErreurStandard(Format(VerificationsRessourcesZK_RS_LienAbsentDuCache, {numero}), numero);
}

TRef<IErreur> TVerificateurLienManuelExisteDansCache::Corriger(uint32_t, TOptionsVerificationArticle*) {
  if (TCacheLiens* cache = CacheLiensDeBase(*GetBaseXiZK())) cache->ActualiserTout();
  return nullptr;
}

// ---- Student relations ----

TRef<IErreur> TVerificateurLienAutoExisteDansCache::Tester(uint32_t numero, TOptionsVerificationArticle*) {
  TBaseXiZK* base = GetBaseXiZK();
  const TypeRelationRessourceEleve* rel = base ? base->XiRelationRessourceEleve->Contenu(numero) : nullptr;
  TCacheLiens* cache = base ? CacheLiensDeBase(*base) : nullptr;
  if (!rel || !cache || !base->ParametresConfiguration->GetGestionParEleves()) return nullptr;
  const uint32_t td = rel->NumeroRessource;
  const TypeRessource* r = base->XiRessource->Contenu(td);
  if (!r || r->Genre != TD) return nullptr;
  const uint32_t classe = Mere(*base, td);
  const TypeRessource* c = classe ? base->XiRessource->Contenu(classe) : nullptr;
  if (!c || !c->LiensSelonEleves) return nullptr;
  TRequetesZK& requetes = Requetes(*base);
  for (uint32_t partie : requetes.Classes->PartiesDeClasse(classe))
    if (partie != td && requetes.Eleves->ExisteEleveEnCommun(td, partie, 0) &&
        !cache->IlExisteUnLienAutoEntreLesRessources(td, partie))
      return GenerationErreurStandard(Format(VerificationsRessourcesZK_RS_LienAutoAbsent, {td, partie}), numero);
  return nullptr;
}

TRef<IErreur> TVerificateurLienAutoExisteDansCache::Corriger(uint32_t, TOptionsVerificationArticle*) {
  if (TCacheLiens* cache = CacheLiensDeBase(*GetBaseXiZK())) cache->ActualiserTout();
  return nullptr;
}

}  // namespace korvo
