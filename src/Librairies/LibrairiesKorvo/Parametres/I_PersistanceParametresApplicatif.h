// IPersistanceParametresApplicatif: the application parameters file (sections of an XML document under its
// root, each with a "VERSION" mark), reached through the extension registry.
#pragma once

#include <cstdint>
#include <string>

#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "Librairies/LibrairiesKorvo/Xml/DocumentXml.h"

namespace korvo {

class IPersistanceParametresApplicatif : public virtual IInterface {
  KORVO_INTERFACE(IPersistanceParametresApplicatif, "{8D033999-060A-45CB-BA56-599B7F31DAB3}")
 public:
  // The section under the file's root, else under the root of the configuration model (ADepuisModele then
  // true); AVersion is its "VERSION" (1 when absent or unreadable). False when found in neither.
  virtual bool LireSectionParametres(const std::string& ANom, TNoeudXml& ASection, int32_t& AVersion,
                                     bool& ADepuisModele) = 0;
  // The section under the file's root; ARecreer deletes an existing one first; a missing one is appended.
  // A version other than 0 is written as its "VERSION".
  virtual void EcrireSectionParametres(const std::string& ANom, int32_t AVersion, TNoeudXml& ASection,
                                       bool ARecreer) = 0;
  // Saves the file (and the configuration model); false on failure, never raises.
  virtual bool EnregistrerParametres() = 0;
  // The document's root element.
  virtual TNoeudXml Racine() = 0;
};

KORVO_ACCESSEUR_EXTENSION(GetPersistanceParametresApplicatif, IPersistanceParametresApplicatif)

}  // namespace korvo
