// TInfosPublicationFichierEspaces: a declared web file with what its declaration says: its web spaces, its command
// and bundle, its order number, media, loading progression and whether it escapes the obfuscation.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "http/InfosPublicationFichierServeurHttp.h"
#include "http/Type_GenreCommandeFichierInternet.h"

namespace korvo {

// A script or style sheet that may belong to a web space.
class IEstUnFichierJsCss : public virtual IInterface {
  KORVO_INTERFACE(IEstUnFichierJsCss, "{5194AF60-3DA8-4BA8-B4FA-C21D8888D595}")
 public:
  virtual bool EstUnFichierJsCssPourEspace(uint8_t aEspace) = 0;
};

// Marks a file served from the web root of a declaration (no methods).
class IEstUnFichierWwwroot : public virtual IInterface {
  KORVO_INTERFACE(IEstUnFichierWwwroot, "{F89D570B-C5F8-4E6C-BA57-D245CD9CD209}")
};

class TInfosPublicationFichierEspaces : public TInfosPublicationFichierServeurHttp,
                                        public virtual IEstUnFichierJsCss,
                                        public virtual IEstUnFichierWwwroot {
  KORVO_CLASSE(TInfosPublicationFichierEspaces, TInfosPublicationFichierServeurHttp)
  KORVO_INTERFACES(TInfosPublicationFichierServeurHttp, IEstUnFichierJsCss, IEstUnFichierWwwroot)
 public:
  TInfosPublicationFichierEspaces(std::string_view ANom, bool AIgnorerOffuscation,
                                  const TypeGenresEspace& AGenresEspace, std::string_view AProgression,
                                  std::string_view AMedia, uint32_t ANumero, std::string_view ACRC,
                                  std::string_view ARegroupement, TypeGenreCommandeFichierInternet ACommande,
                                  std::string_view AUrl = {});

  // The extension is ".css" or ".js".
  bool EstUnFichierJsCss() const { return Extension() == ".css" || Extension() == ".js"; }
  bool EstUnFichierJsCssPourEspace(uint8_t aEspace) override {
    return EstUnFichierJsCss() && FGenresEspace.test(aEspace);
  }

  TypeGenreCommandeFichierInternet Commande() const { return FCommande; }
  const std::string& Regroupement() const { return FRegroupement; }
  uint32_t Numero() const { return FNumero; }
  const std::string& Media() const { return FMedia; }
  const std::string& Progression() const { return FProgression; }
  const TypeGenresEspace& GenresEspace() const { return FGenresEspace; }
  // Spaces gained by a later declaration of the same file (extra debug files).
  void AjouterGenresEspace(const TypeGenresEspace& AGenres) { FGenresEspace |= AGenres; }
  bool IgnorerOffuscation() const { return FIgnorerOffuscation; }

 private:
  TypeGenreCommandeFichierInternet FCommande;
  std::string FRegroupement;
  uint32_t FNumero;
  std::string FMedia;
  std::string FProgression;
  TypeGenresEspace FGenresEspace;
  bool FIgnorerOffuscation;
};

}  // namespace korvo
