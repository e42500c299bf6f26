#pragma once
// The picture and timeline files of the roles and their fragments.
#include <string>

#include "model/PictureSize.h"
#include "model/RoleType.h"

class RolePictures {
public:
    // The bag picture for Big, the reward picture for Middle and Small; DefaultRole gives the
    // plain fragment picture. "" for values that name no role or size.
    static std::string fragmentSpriteName(RoleType role, RoleSize size);
    // 1 .. 3: which figure of the role a level shows; 0 for DefaultRole and others.
    static int figureStage(RoleType role, unsigned level);
    // The timeline file of the role's figure: the role screen's for Big, the lists' for Middle and
    // Small. "" for values that name no role or size.
    static std::string figureFile(RoleType role, unsigned level, RoleSize size);
};
