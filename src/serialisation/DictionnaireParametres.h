// TDictionnaireParametres: typed parameters by name (compared exactly), with typed reads.
#pragma once

#include <string>
#include <unordered_map>

#include "serialisation/Parametres.h"

namespace korvo {

KORVO_RS(DictionnaireParametres, NomInconnu, "Nom de paramètres inconnu");

class TDictionnaireParametres : public TObjet {
  KORVO_CLASSE(TDictionnaireParametres, TObjet)
 public:
  // Replaces a parameter of the same name; nil is ignored.
  void Ajouter(const TRef<ICustomParametre>& parametre);
  bool Supprimer(const std::string& nom) { return FParametres.erase(nom) > 0; }
  int32_t Nombre() const { return static_cast<int32_t>(FParametres.size()); }
  // Nil when absent.
  TRef<ICustomParametre> GetParametre(const std::string& nom) const;

  // False when the name is absent (the value is left alone); EIntfCastError for a parameter of another type.
  bool TryGetBooleen(const std::string& nom, bool& valeur) const { return TryGet<TMethodesBooleen>(nom, valeur); }
  bool TryGetInteger(const std::string& nom, int32_t& valeur) const { return TryGet<TMethodesInteger>(nom, valeur); }
  bool TryGetCardinal(const std::string& nom, uint32_t& valeur) const { return TryGet<TMethodesCardinal>(nom, valeur); }
  bool TryGetString(const std::string& nom, std::string& valeur) const { return TryGet<TMethodesString>(nom, valeur); }
  bool TryGetReal(const std::string& nom, double& valeur) const { return TryGet<TMethodesReal>(nom, valeur); }
  bool TryGetDateTime(const std::string& nom, TDateTime& valeur) const {
    return TryGet<TMethodesDateTime>(nom, valeur);
  }
  bool TryGetInt64(const std::string& nom, int64_t& valeur) const { return TryGet<TMethodesInt64>(nom, valeur); }
  bool TryGetIntegerArray(const std::string& nom, std::vector<int32_t>& valeur) const {
    return TryGet<TMethodesIntegerArray>(nom, valeur);
  }
  bool TryGetByteArray(const std::string& nom, std::vector<uint8_t>& valeur) const {
    return TryGet<TMethodesByteArray>(nom, valeur);
  }

  // As TryGet, but an absent name raises EExceptionLectureFichier "Nom de paramètres inconnu".
  bool GetBooleen(const std::string& nom) const { return Get<TMethodesBooleen>(nom); }
  int32_t GetInteger(const std::string& nom) const { return Get<TMethodesInteger>(nom); }
  uint32_t GetCardinal(const std::string& nom) const { return Get<TMethodesCardinal>(nom); }
  std::string GetString(const std::string& nom) const { return Get<TMethodesString>(nom); }
  double GetReal(const std::string& nom) const { return Get<TMethodesReal>(nom); }
  TDateTime GetDateTime(const std::string& nom) const { return Get<TMethodesDateTime>(nom); }
  int64_t GetInt64(const std::string& nom) const { return Get<TMethodesInt64>(nom); }
  std::vector<int32_t> GetIntegerArray(const std::string& nom) const { return Get<TMethodesIntegerArray>(nom); }
  std::vector<uint8_t> GetByteArray(const std::string& nom) const { return Get<TMethodesByteArray>(nom); }

 private:
  template <class M>
  bool TryGet(const std::string& nom, typename M::TValeur& valeur) const {
    TRef<ICustomParametre> parametre = GetParametre(nom);
    if (!parametre) return false;
    valeur = Type<M>(parametre)->GetValeur();
    return true;
  }
  template <class M>
  typename M::TValeur Get(const std::string& nom) const {
    TRef<ICustomParametre> parametre = GetParametre(nom);
    if (!parametre) NomInconnu();
    return Type<M>(parametre)->GetValeur();
  }
  template <class M>
  static TRef<IParametre<M>> Type(const TRef<ICustomParametre>& parametre) {
    TRef<IParametre<M>> type = Supports<IParametre<M>>(parametre);
    if (!type) throw EIntfCastError(DictionnaireExtensions_RS_InterfaceNonSupportee);
    return type;
  }
  [[noreturn]] static void NomInconnu();

  std::unordered_map<std::string, TRef<ICustomParametre>> FParametres;
};

}  // namespace korvo
