/*
 * Declares the one call that registers the field components.
 */
#pragma once

void registerFieldComponents();
