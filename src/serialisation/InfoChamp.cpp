#include "serialisation/InfoChamp.h"

#include <cstring>

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "serialisation/GestionnairesValeurs.h"

namespace korvo {

void TDebugStream::AjouterChaine(std::string_view texte) {
  const auto n = static_cast<uint32_t>(texte.size());
  const uint8_t compte[4] = {static_cast<uint8_t>(n), static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(n >> 16),
                             static_cast<uint8_t>(n >> 24)};
  WriteBuffer(compte, 4);
  WriteBuffer(texte.data(), static_cast<int64_t>(texte.size()));
}

std::vector<std::string> TDebugStream::Decoder(const uint8_t* octets, size_t longueur) {
  std::vector<std::string> textes;
  size_t pos = 0;
  // A count needs four bytes; a count past the end is cut to the bytes left.
  while (longueur - pos >= 4) {
    uint32_t n = 0;
    for (int i = 0; i < 4; ++i) n |= static_cast<uint32_t>(octets[pos + static_cast<size_t>(i)]) << (8 * i);
    pos += 4;
    if (static_cast<int32_t>(n) < 0) break;
    const size_t taille = std::min<size_t>(n, longueur - pos);
    textes.emplace_back(reinterpret_cast<const char*>(octets + pos), taille);
    pos += taille;
  }
  return textes;
}

TInfoChamp::TInfoChamp(const TInfoChamp* parent, const TInfoType* type, int32_t taille, int32_t offset, std::string nom)
    : FNomChamp(std::move(nom)),
      FParent(parent),
      FOffset(offset),
      FSize(type ? taille : -1),
      FTypeInfo(type),
      FTypeKind(type ? type->Genre : TTypeKind::tkUnknown) {
  FComparateur = TInfosGlobalesComparateurs::GetComparateur(type, taille);
  FSerialiseur = TInfosGlobalesSerialiseurs::GetSerialiseur(type, taille);
  FStringRepr = TInfosGlobalesStringRepr::GetStringRepr(type, taille);
}

std::string TInfoChamp::StrContenuChamp(const void* article) const {
  try {
    if (FStringRepr) return FStringRepr->ToStringRepr(Adresse(article));
    if (FTypeInfo && FTypeInfo->EnTexte) return FTypeInfo->EnTexte(Adresse(article));
    return {};
  } catch (...) {
    return "<Invalide, exception dans TInfoChamp.StrContenuChamp>";
  }
}

std::string TInfoChamp::ToString() const {
  return FNomChamp + " @" + std::to_string(FOffset) + " : " + std::string(NomGenreType(FTypeKind));
}

bool TInfoChamp::Parent_Has_Repr() const {
  for (const TInfoChamp* p = FParent; p; p = p->FParent)
    if (p->FStringRepr) return true;
  return false;
}

TInfosChamps::TInfosChamps(const TInfoType* typeArticle) : FTypeArticle(typeArticle) {
  if (typeArticle) AjouterChamps(*typeArticle, nullptr, std::string(), 0);
}

TInfoChamp* TInfosChamps::Ajouter(const TInfoChamp* parent, const TInfoType* type, int32_t offset, std::string nom) {
  auto champ = std::make_unique<TInfoChamp>(parent, type, type ? type->Taille : -1, offset, std::move(nom));
  TInfoChamp* p = champ.get();
  FChampsParNom.emplace(EnMinusculesAscii(p->FNomChamp), p);
  FChamps.push_back(std::move(champ));
  return p;
}

void TInfosChamps::AjouterChamps(const TInfoType& type, const TInfoChamp* parent, const std::string& prefixe,
                                 int32_t base) {
  for (const TInfoChampType& c : type.Champs) {
    const TInfoType* typeChamp = c.Type ? c.Type() : nullptr;
    TInfoChamp* champ = Ajouter(parent, typeChamp, base + c.Offset, prefixe + std::string(c.Nom));
    if (!typeChamp) continue;
    if (typeChamp->Genre == TTypeKind::tkRecord) {
      AjouterChamps(*typeChamp, champ, champ->FNomChamp + ".", champ->FOffset);
    } else if (typeChamp->Genre == TTypeKind::tkArray && typeChamp->TypeElement) {
      const TInfoType* element = typeChamp->TypeElement();
      if (typeChamp->TypeIndex) {
        for (std::string_view v : typeChamp->TypeIndex()->NomsEnum) champ->FValeursEnum.emplace_back(v);
      } else {
        for (int32_t i = 0; i < typeChamp->NombreElements; ++i) champ->FValeursEnum.push_back(std::to_string(i));
      }
      for (size_t i = 0; i < champ->FValeursEnum.size(); ++i) {
        TInfoChamp* el = Ajouter(champ, element, champ->FOffset + static_cast<int32_t>(i) * element->Taille,
                                 champ->FNomChamp + "[" + champ->FValeursEnum[i] + "]");
        if (element->Genre == TTypeKind::tkRecord) AjouterChamps(*element, el, el->FNomChamp + ".", el->FOffset);
      }
    } else if (typeChamp->Genre == TTypeKind::tkDynArray && !champ->FComparateur && typeChamp->TypeElement) {
      const TInfoType* element = typeChamp->TypeElement();
      if (element->Genre == TTypeKind::tkInteger && element->Taille == 1)
        champ->FComparateur = &TBaseComparer::ComparerBlob;
    }
  }
}

const TInfoChamp* TInfosChamps::GetInfoChamp(std::string_view nom) const {
  auto it = FChampsParNom.find(EnMinusculesAscii(nom));
  return it == FChampsParNom.end() ? nullptr : it->second;
}

std::vector<const TInfoChamp*> TInfosChamps::GetChamps(std::string_view nom) const {
  const size_t etoile = nom.find("[*]");
  if (etoile == std::string_view::npos) return {GetInfoChamp(nom)};
  std::vector<const TInfoChamp*> resultat;
  const TInfoChamp* tableau = GetInfoChamp(nom.substr(0, etoile));
  if (!tableau) return resultat;
  for (const std::string& v : tableau->FValeursEnum) {
    std::string nomElement(nom.substr(0, etoile));
    nomElement += "[" + v + "]";
    nomElement += nom.substr(etoile + 3);
    resultat.push_back(GetInfoChamp(nomElement));
  }
  return resultat;
}

std::vector<const TInfoChamp*> TInfosChamps::GetListeChamps() const {
  std::vector<const TInfoChamp*> liste;
  for (const auto& c : FChamps) liste.push_back(c.get());
  return liste;
}

std::vector<const TInfoChamp*> TInfosChamps::CompareContenus(const void* article1, const void* article2) const {
  std::vector<const TInfoChamp*> differents;
  for (const auto& c : FChamps)
    if (c->FSize > 0 && std::memcmp(c->Adresse(article1), c->Adresse(article2), static_cast<size_t>(c->FSize)) != 0)
      differents.push_back(c.get());
  return differents;
}

std::vector<std::string> TInfosChamps::StrContenu(const void* article, bool avecNoms) const {
  std::vector<std::string> textes;
  for (const auto& c : FChamps)
    textes.push_back(avecNoms ? c->FNomChamp + ":" + c->StrContenuChamp(article) : c->StrContenuChamp(article));
  return textes;
}

bool TInfosChamps::Garder(const TInfoChamp& champ, TypeModeFiltreChamps filtre) {
  if (filtre == mfRaw) return true;
  if (champ.Parent_Has_Repr()) return false;
  if (champ.FTypeKind == TTypeKind::tkRecord && !champ.FStringRepr) return false;
  return true;
}

void TInfosChamps::AjouterNomsChamps(TDebugStream& flux, TypeModeFiltreChamps filtre) const {
  for (const auto& c : FChamps)
    if (Garder(*c, filtre)) flux.AjouterChaine(c->ToString());
}

void TInfosChamps::AjouterStrContenu(const void* article, TDebugStream& flux, TypeModeFiltreChamps filtre) const {
  for (const auto& c : FChamps)
    if (Garder(*c, filtre)) flux.AjouterChaine(c->StrContenuChamp(article));
}

void TInfosChamps::AjouterContenuInexistant(TDebugStream& flux, TypeModeFiltreChamps filtre) const {
  for (const auto& c : FChamps)
    if (Garder(*c, filtre)) flux.AjouterChaine("<>");
}

std::string TInfosChamps::ToString() const {
  std::string texte;
  for (const auto& c : FChamps) texte += c->ToString() + "; ";
  return texte;
}

std::string TypeComparateur::ToString() const {
  if (!FField) return "(nil)";
  return (FInverse ? "!" : "") + FField->FNomChamp;
}

void TComparateurChamps::CreerDepuisChamps(const std::vector<std::string_view>& noms,
                                           std::shared_ptr<const TInfosChamps> infos) {
  FInfos = std::move(infos);
  FComparateurs.assign(noms.size(), TypeComparateur{});
  FNbChamps = static_cast<int32_t>(noms.size());
  for (size_t i = 0; i < noms.size(); ++i) {
    std::string_view nom = noms[i];
    TypeComparateur& c = FComparateurs[i];
    if (!nom.empty() && nom.front() == '!') {
      c.FInverse = true;
      nom.remove_prefix(1);
    }
    c.FField = FInfos ? FInfos->GetInfoChamp(nom) : nullptr;
    if (!c.FField) {
      FNbChamps = 0;
      throw EExceptionErreurCreationIndex(Format(InfoChamp_RS_ChampInexistant, {nom}));
    }
    c.FOffset = c.FField->FOffset;
    c.FComparateur = c.FField->FComparateur;
    if (!c.FComparateur) {
      FNbChamps = 0;
      throw EExceptionErreurCreationIndex(Format(InfoChamp_RS_PasDeComparateur, {nom}));
    }
  }
}

void TComparateurChamps::CreerDepuisInfosChamps(const std::vector<const TInfoChamp*>& champs,
                                                std::shared_ptr<const TInfosChamps> infos) {
  FInfos = std::move(infos);
  FComparateurs.assign(champs.size(), TypeComparateur{});
  FNbChamps = static_cast<int32_t>(champs.size());
  for (size_t i = 0; i < champs.size(); ++i) {
    if (!champs[i]) continue;
    FComparateurs[i].FField = champs[i];
    FComparateurs[i].FOffset = champs[i]->FOffset;
    FComparateurs[i].FComparateur = champs[i]->FComparateur;
  }
}

TCleOrdonnee TComparateurChamps::CleOrdonnee() const {
  TCleOrdonnee cle;
  if (FNbChamps < 1) return cle;
  const TypeComparateur& c = FComparateurs.front();
  using B = TBaseComparer;
  const TComparateur_ r = c.FComparateur;
  if (r == &B::ComparerByte || r == &B::ComparerBoolean || r == &B::ComparerAnsiChar) {
    cle.Taille = 1;
  } else if (r == &B::ComparerWord || r == &B::ComparerChar) {
    cle.Taille = 2;
  } else if (r == &B::ComparerCardinal) {
    cle.Taille = 4;
  } else if (r == &B::ComparerInteger || r == &B::ComparerLongInt) {
    cle.Taille = 4;
    cle.Signe = true;
  } else {
    return cle;
  }
  cle.Offset = c.FOffset;
  cle.Inverse = c.FInverse;
  cle.Entiere = FNbChamps == 1;
  cle.PremierNiveau = true;
  return cle;
}

std::vector<const TInfoChamp*> TComparateurChamps::CompareContenus(const void* article1, const void* article2) const {
  std::vector<const TInfoChamp*> differents;
  for (const TypeComparateur& c : FComparateurs)
    if (c.AppliquerComparateur(article1, article2) != 0) differents.push_back(c.FField);
  return differents;
}

std::vector<const TInfoChamp*> TComparateurChamps::CompareContenusGaranti(const void* article1,
                                                                          const void* article2) const {
  std::vector<const TInfoChamp*> differents;
  for (const TypeComparateur& c : FComparateurs)
    if (c.FComparateur && c.AppliquerComparateur(article1, article2) != 0) differents.push_back(c.FField);
  return differents;
}

std::vector<const TInfoChamp*> TComparateurChamps::GetChamps() const {
  std::vector<const TInfoChamp*> champs;
  for (const TypeComparateur& c : FComparateurs) champs.push_back(c.FField);
  return champs;
}

std::string TComparateurChamps::ToString() const {
  std::string texte = "[";
  for (size_t i = 0; i < FComparateurs.size(); ++i) {
    if (i) texte += ", ";
    texte += FComparateurs[i].ToString();
  }
  return texte + "]";
}

}  // namespace korvo
